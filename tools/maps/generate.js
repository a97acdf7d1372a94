// Writes assets/maps/NAME.json and assets/art/maps/NAME.svg for the named maps, or for all.

import { mkdirSync, writeFileSync } from 'node:fs';
import { graticule, outlines, projection } from './atlas.js';
import { capacity, faults } from './checks.js';
import { box, inBox } from './geometry.js';
import { MAPS } from './maps.js';
import { picture } from './picture.js';

const ASSETS = new URL('../../assets/', import.meta.url);

const MAIN_VIEW = box(-19, -11, 19, 11);
const DETAIL = {
  bounds: box(-30, -18, 30, 18),
  toleranceAt: (point) => (inBox(MAIN_VIEW, point) ? 0.016 : 0.045),
  smallestIsland: 0.02,
  smallestLake: 0.1,
};

/** Turns a site, { city } or { at }, into world coordinates. */
function locate(map, site) {
  const point = site.at ?? projection(map.framing)(site.city);
  return point.map((value) => Math.round(value * 100) / 100);
}

function buildWorld(map) {
  return {
    palette: map.palette,
    ...outlines(map, DETAIL),
    graticule: graticule(map, DETAIL),
    spawnArea: map.spawnArea,
    airports: map.airports.map((site) => locate(map, site)),
    ...(map.carrier && { carrier: map.carrier }),
  };
}

/** JSON with each ring or line flattened to x, y, x, y... on a row of its own. */
function serialise(world) {
  const row = (line) => `    [${line.flat().map((value) => Number(value.toFixed(3)))}]`;
  const members = Object.entries(world).map(([key, value]) => {
    const isGeometry = ['land', 'otherLand', 'graticule'].includes(key);
    const text = isGeometry ? `[\n${value.map(row).join(',\n')}\n  ]` : JSON.stringify(value);
    return `  "${key}": ${text}`;
  });
  return `{\n${members.join(',\n')}\n}\n`;
}

/** Returns the size written, in kilobytes. */
function writeAsset(path, text) {
  const file = new URL(path, ASSETS);
  mkdirSync(new URL('.', file), { recursive: true });
  writeFileSync(file, text);
  return Math.round(text.length / 1000);
}

function generate(map) {
  const world = buildWorld(map);
  const stops = [...map.airports, ...(map.picture.stops ?? [])].map((site) => locate(map, site));
  const mapSize = writeAsset(`maps/${map.name}.json`, serialise(world));
  const pictureSize = writeAsset(`art/maps/${map.name}.svg`, picture(map, stops));

  const fitted = capacity(world);
  const points = [world.land, world.otherLand, world.graticule].flat(2).length;
  console.log(
    `${map.name.padEnd(10)} airports: median ${fitted.median}, unlucky ${fitted.unlucky}, ` +
      `minimum ${fitted.minimum}; ${points} points, ${mapSize} KB; picture ${pictureSize} KB`,
  );
  for (const fault of faults(world, fitted, map)) {
    console.error(`${map.name}: ${fault}`);
    process.exitCode = 1;
  }
}

const names = process.argv.length > 2 ? process.argv.slice(2) : MAPS.map(({ name }) => name);
for (const name of names) {
  const map = MAPS.find((candidate) => candidate.name === name);
  if (!map) throw new Error(`there is no map called ${name}`);
  generate(map);
}
