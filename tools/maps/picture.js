// A map's picture for the menu. The game's SVG reader knows only paths, fills, strokes and
// opacity, so the land is cut to the square here and the corners are painted over.

import { graticule, outlines } from './atlas.js';
import { box, boxShape, grow, intersect, simplify, subtract } from './geometry.js';

// In pixels.
const SIZE = 400;
const CORNER_RADIUS = 20;
const SHALLOWS_WIDTH = 2.6;
const TOLERANCE = 0.55;
const SHALLOWS_TOLERANCE = 0.8;
const SMALLEST_ISLAND = 12;
const SMALLEST_LAKE = 24;

const INK = '#25324a';
const CARD = '#ffffff';
const ROUTE_COLOURS = ['#f03a3a', '#1a5cff'];

// Airport outlines, as path data relative to the airport's centre.
const SYMBOLS = {
  circle: 'm-9 0a9 9 0 1 0 18 0a9 9 0 1 0-18 0z',
  square: 'm-8-8h16v16h-16z',
  triangle: 'm0-10.5l10.5 18h-21z',
  diamond: 'm0-11.5l9 11.5-9 11.5-9-11.5z',
  hexagon: 'm-10 0l5-8.7h10l5 8.7-5 8.7h-10z',
};
const SYMBOL_ORDER = ['circle', 'square', 'triangle', 'diamond', 'hexagon'];

/** Compact path data: relative moves, to a tenth of a pixel. */
function pathData(line) {
  const tenths = line.map((point) => point.map((value) => Math.round(value * 10)));
  const numbers = tenths.flatMap((point, i) =>
    point.map((value, axis) => (value - (tenths[i - 1]?.[axis] ?? 0)) / 10),
  );
  return `M${numbers.slice(0, 2).join(' ')}l${numbers.slice(2).join(' ')}`
    .replace(/(?<!\d)0\./g, '.')
    .replaceAll(' -', '-');
}

const filled = (data, colour) => `<path fill="${colour}" d="${data}"/>`;

const stroked = (data, colour, width, { fill = 'none', opacity = 1 } = {}) =>
  `<path fill="${fill}" stroke="${colour}" stroke-width="${width}" stroke-opacity="${opacity}" ` +
  `stroke-linejoin="round" d="${data}"/>`;

/** A track as the game lays it: straight along the longer axis, then at 45 degrees. */
function track(from, to) {
  const delta = [to[0] - from[0], to[1] - from[1]];
  const diagonal = Math.min(...delta.map(Math.abs));
  return [from, to.map((value, axis) => value - Math.sign(delta[axis]) * diagonal), to];
}

function corners() {
  const [near, far, r] = [CORNER_RADIUS, SIZE - CORNER_RADIUS, CORNER_RADIUS];
  const arc = `A${r} ${r} 0 0 0`;
  return (
    `M0 0H${near}${arc} 0 ${near}z` +
    `M${SIZE} 0V${near}${arc} ${far} 0z` +
    `M${SIZE} ${SIZE}H${far}${arc} ${SIZE} ${far}z` +
    `M0 ${SIZE}V${far}${arc} ${near} ${SIZE}z`
  );
}

function terrain(map, bounds, pixel, toPixels) {
  const detail = {
    bounds,
    toleranceAt: () => TOLERANCE * pixel,
    smallestIsland: SMALLEST_ISLAND * pixel ** 2,
    smallestLake: SMALLEST_LAKE * pixel ** 2,
  };
  const { land, otherLand } = outlines({ ...map, smoothing: 0 }, detail);
  const shallows = intersect(grow(otherLand, SHALLOWS_WIDTH * pixel), boxShape(bounds))
    .map((ring) => simplify(ring, () => SHALLOWS_TOLERANCE * pixel))
    .filter((ring) => ring.length > 2);
  const data = (lines, end) => lines.map((line) => pathData(line.map(toPixels)) + end).join('');
  return [
    filled(data(boxShape(bounds), 'z'), map.palette.sea),
    filled(data(shallows, 'z'), map.palette.shallows),
    filled(data(subtract(otherLand, land), 'z'), map.palette.otherLand),
    filled(data(land, 'z'), map.palette.land),
    stroked(data(graticule(map, detail), ''), INK, 0.7, { opacity: 0.06 }),
  ];
}

function network({ routes, symbols = SYMBOL_ORDER }, stops) {
  const tracks = routes.map((route, i) => {
    const legs = route.slice(1).map((stop, leg) => track(stops[route[leg]], stops[stop]));
    return stroked(legs.map(pathData).join(''), ROUTE_COLOURS[i], 5);
  });
  const airports = stops.map(
    (stop, i) => `M${stop.map((value) => value.toFixed(1)).join(' ')}${SYMBOLS[symbols[i]]}`,
  );
  return [...tracks, stroked(airports.join(''), INK, 3, { fill: CARD })];
}

/** Returns the SVG text. `stops` are the airports to draw, in world coordinates. */
export function picture(map, stops) {
  const [x, y] = map.picture.centre;
  const half = map.picture.size / 2;
  const bounds = box(x - half, y - half, x + half, y + half);
  const pixel = map.picture.size / SIZE;
  const toPixels = (p) => [(p[0] - bounds.min[0]) / pixel, (bounds.max[1] - p[1]) / pixel];
  return [
    `<svg xmlns="http://www.w3.org/2000/svg" width="${SIZE}" height="${SIZE}" viewBox="0 0 ${SIZE} ${SIZE}">`,
    ...terrain(map, bounds, pixel, toPixels),
    ...network(map.picture, stops.map(toPixels)),
    filled(corners(), CARD),
    '</svg>\n',
  ].join('\n');
}
