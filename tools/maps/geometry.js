// Plane geometry. A point is [x, y], a line or ring is a list of points, a shape is a list of
// rings (outer rings counter-clockwise, holes clockwise) and a box is { min, max }.

import ClipperLib from 'clipper-lib';

const { Clipper, ClipperOffset, ClipType, EndType, JoinType, PolyFillType, PolyType } = ClipperLib;

// Clipper works in integers, so its results land on a grid of this many steps per unit.
const GRID = 1000;

const toPaths = (lines) =>
  lines.map((line) => line.map(([x, y]) => ({ X: Math.round(x * GRID), Y: Math.round(y * GRID) })));
const fromPaths = (paths) => paths.map((path) => path.map(({ X, Y }) => [X / GRID, Y / GRID]));

export const distance = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1]);

export const lerp = (a, b, t) => [a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t];

export const box = (left, bottom, right, top) => ({ min: [left, bottom], max: [right, top] });

export const inBox = ({ min, max }, [x, y]) =>
  x >= min[0] && x <= max[0] && y >= min[1] && y <= max[1];

export const boxShape = ({ min, max }) => [[min, [max[0], min[1]], max, [min[0], max[1]]]];

const edges = (ring) => ring.map((point, i) => [point, ring[(i + 1) % ring.length]]);

/** Positive for a counter-clockwise ring. */
export const signedArea = (ring) =>
  edges(ring).reduce((sum, [a, b]) => sum + a[0] * b[1] - b[0] * a[1], 0) / 2;

/** Winds a polygon (its outer ring, then its holes) the way a shape is wound. */
export const wind = (polygon) =>
  polygon.map((ring, i) => (signedArea(ring) > 0 === (i === 0) ? ring : ring.toReversed()));

function distanceToSegment(p, a, b) {
  const [dx, dy] = [b[0] - a[0], b[1] - a[1]];
  const along = ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / (dx * dx + dy * dy || 1);
  return distance(p, lerp(a, b, Math.max(0, Math.min(1, along))));
}

export const distanceToOutline = (shape, point) =>
  shape
    .flatMap(edges)
    .reduce((nearest, [a, b]) => Math.min(nearest, distanceToSegment(point, a, b)), Infinity);

/** Returns a fast even-odd test of whether a point is inside the shape. */
export function insideTest(shape) {
  const rowOf = (y) => Math.floor(y * 10);
  const rows = new Map();
  for (const [a, b] of shape.flatMap(edges)) {
    for (let row = rowOf(Math.min(a[1], b[1])); row <= rowOf(Math.max(a[1], b[1])); row++) {
      if (!rows.has(row)) rows.set(row, []);
      rows.get(row).push([a, b]);
    }
  }
  return ([x, y]) => {
    let inside = false;
    for (const [a, b] of rows.get(rowOf(y)) ?? []) {
      if (a[1] > y === b[1] > y) continue;
      if (x < a[0] + ((y - a[1]) / (b[1] - a[1])) * (b[0] - a[0])) inside = !inside;
    }
    return inside;
  };
}

/** Douglas-Peucker with a tolerance that may vary from place to place. Keeps both ends. */
export function simplify(line, toleranceAt) {
  if (line.length < 3) return line;
  let worst = { index: 0, excess: 1 };
  for (let index = 1; index < line.length - 1; index++) {
    const excess = distanceToSegment(line[index], line[0], line.at(-1)) / toleranceAt(line[index]);
    if (excess > worst.excess) worst = { index, excess };
  }
  if (worst.index === 0) return [line[0], line.at(-1)];
  return [
    ...simplify(line.slice(0, worst.index + 1), toleranceAt).slice(0, -1),
    ...simplify(line.slice(worst.index), toleranceAt),
  ];
}

/** One round of Chaikin's corner cutting. Keeps both ends. */
export function cutCorners(line) {
  const cuts = line.slice(1).flatMap((b, i) => [lerp(line[i], b, 0.25), lerp(line[i], b, 0.75)]);
  return [line[0], ...cuts, line.at(-1)];
}

function combine(operation, subject, clip) {
  const clipper = new Clipper();
  clipper.StrictlySimple = true;
  clipper.AddPaths(toPaths(subject), PolyType.ptSubject, true);
  clipper.AddPaths(toPaths(clip), PolyType.ptClip, true);
  const result = [];
  clipper.Execute(operation, result, PolyFillType.pftPositive, PolyFillType.pftPositive);
  return fromPaths(result);
}

/** Also merges whatever touches or overlaps within either shape. */
export const intersect = (a, b) => combine(ClipType.ctIntersection, a, b);

export const subtract = (a, b) => combine(ClipType.ctDifference, a, b);

/** Returns the stretches of a finely sampled line that lie inside the box. */
export function clipLine(line, bounds) {
  const clamp = (point) =>
    point.map((value, axis) => Math.max(bounds.min[axis], Math.min(bounds.max[axis], value)));
  const stretches = [];
  line.forEach((point, i) => {
    const previous = line[i - 1];
    const wasInside = previous && inBox(bounds, previous);
    const isInside = inBox(bounds, point);
    if (isInside && !wasInside) stretches.push(previous ? [clamp(previous)] : []);
    if (isInside || wasInside) stretches.at(-1).push(clamp(point));
  });
  return stretches;
}

/** Grows a shape by a margin, with round corners. */
export function grow(shape, margin) {
  const offset = new ClipperOffset(2, (margin * GRID) / 20);
  offset.AddPaths(toPaths(shape), JoinType.jtRound, EndType.etClosedPolygon);
  const result = [];
  offset.Execute(result, margin * GRID);
  return fromPaths(result);
}
