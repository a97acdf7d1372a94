// What a map must satisfy to be playable. Each check yields a sentence per fault it finds.

import { box, distance, distanceToOutline, inBox, insideTest, lerp } from './geometry.js';

// The game's placement rule.
const AIRPORT_SPACING = 2.5;
const PLACEMENT_TRIES = 150;

const TRIALS = 1000;
const FEWEST_AIRPORTS = 15;

// The controls leave a wide band free, and a narrower one that reaches up between the top corners.
const CLEAR_OF_CONTROLS = [box(-16.3, -6, 11.4, 6.9), box(-10.2, -6, 8.2, 8.28)];
const COAST_CLEARANCE = 0.3;
const START_DISTANCE = { min: 4, max: 7.5 };
const START_STAGGER = 1.6;
// A shorter straight run lies within its airport, and then a third colour hides the second.
const START_RUN = 0.6;

const ANCHORAGE = box(-15.5, -6, 11.4, 6.5);
const WIDEST_VIEW = [26.5, 16];
const LANE_CLEARANCE = 0.9;

/** A seeded linear congruential generator of numbers in [0, 1). */
function randomNumbers(seed) {
  return () => {
    seed = (Math.imul(seed, 1664525) + 1013904223) >>> 0;
    return seed / 2 ** 32;
  };
}

/**
 * Plays the placement rule out many times and returns how many airports fitted. Only one game in
 * two hundred does worse than `unlucky`.
 */
export function capacity({ land, spawnArea: { min, max }, airports }) {
  const onLand = insideTest(land);
  const random = randomNumbers(1);

  function findSite(placed) {
    for (let attempt = 0; attempt < PLACEMENT_TRIES; attempt++) {
      const site = min.map((low, axis) => low + random() * (max[axis] - low));
      if (onLand(site) && placed.every((p) => distance(p, site) >= AIRPORT_SPACING)) return site;
    }
    return null;
  }

  const counts = Array.from({ length: TRIALS }, () => {
    const placed = [...airports];
    for (let site = findSite(placed); site; site = findSite(placed)) placed.push(site);
    return placed.length;
  }).sort((a, b) => a - b);
  return { minimum: counts[0], unlucky: counts[TRIALS / 200], median: counts[TRIALS / 2] };
}

/** How far a point is from the shape's outline: positive inside it, negative outside. */
function depthTest(shape) {
  const inside = insideTest(shape);
  return (point) => distanceToOutline(shape, point) * (inside(point) ? 1 : -1);
}

function* siteFaults({ land, spawnArea, airports }) {
  if (!CLEAR_OF_CONTROLS.some((free) => inBox(free, spawnArea.min) && inBox(free, spawnArea.max))) {
    yield 'the spawn area reaches under the controls';
  }
  const depthAt = depthTest(land);
  for (const [i, airport] of airports.entries()) {
    if (!inBox(spawnArea, airport)) yield `airport ${i} is outside the spawn area`;
    if (depthAt(airport) < COAST_CLEARANCE) yield `airport ${i} is not far enough inland`;
  }
}

function* openingFaults({ airports }) {
  for (const [i, a] of airports.entries()) {
    for (const [j, b] of airports.slice(0, i).entries()) {
      const apart = distance(a, b);
      if (apart < START_DISTANCE.min || apart > START_DISTANCE.max) {
        yield `airports ${j} and ${i} are ${apart.toFixed(2)} apart`;
      }
      if (a.some((value, axis) => Math.abs(value - b[axis]) < START_STAGGER)) {
        yield `airports ${j} and ${i} are nearly level`;
      }
      if (Math.abs(Math.abs(a[0] - b[0]) - Math.abs(a[1] - b[1])) < START_RUN) {
        yield `airports ${j} and ${i} are nearly on a diagonal`;
      }
    }
  }
}

function* carrierFaults({ land, otherLand, carrier: { home, anchor } }) {
  if (home.every((value, axis) => Math.abs(value) < WIDEST_VIEW[axis])) {
    yield "the carrier's home can be seen";
  }
  if (!inBox(ANCHORAGE, anchor)) yield 'the carrier anchors under the controls';
  if (distanceToOutline(land, anchor) < AIRPORT_SPACING) {
    yield 'the carrier anchors too near the land in play';
  }
  const depthAt = depthTest(otherLand);
  const steps = Math.ceil(distance(home, anchor) / 0.05);
  const lane = Array.from({ length: steps + 1 }, (_, i) => lerp(home, anchor, i / steps));
  const shoal = lane.find((point) => depthAt(point) > -LANE_CLEARANCE);
  if (shoal) yield `the carrier passes too near land at ${shoal.map((value) => value.toFixed(1))}`;
}

/** A scripted map places all its airports itself, so it needs no opening and no room for more. */
export function* faults(world, fitted, { scripted }) {
  yield* siteFaults(world);
  if (world.carrier) yield* carrierFaults(world);
  if (scripted) return;
  yield* openingFaults(world);
  if (fitted.unlucky < FEWEST_AIRPORTS) yield `as few as ${fitted.unlucky} airports fit`;
}
