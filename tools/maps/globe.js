// Writes assets/art/globe.svg, the world on the home screen.

import { writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { geoGraticule, geoOrthographic, geoPath } from 'd3-geo';
import { feature } from 'topojson-client';

const require = createRequire(import.meta.url);

const SIZE = 600;
const RADIUS = 292;
const CENTRE = [18, 24];

const topology = require('world-atlas/land-110m.json');
const middle = SIZE / 2;
const view = geoOrthographic()
  .rotate(CENTRE.map((degrees) => -degrees))
  .scale(RADIUS)
  .translate([middle, middle]);
const pathData = geoPath(view).digits(1);
const land = pathData(feature(topology, topology.objects.land));
const graticule = pathData(geoGraticule().step([15, 15])());

const disc = (radius, paint) => `<circle cx="${middle}" cy="${middle}" r="${radius}" ${paint}/>`;
const svg = [
  `<svg xmlns="http://www.w3.org/2000/svg" width="${SIZE}" height="${SIZE}" viewBox="0 0 ${SIZE} ${SIZE}">`,
  disc(RADIUS, 'fill="#a9d5e9"'),
  `<path fill="none" stroke="#c6e5f2" stroke-width="7" stroke-linejoin="round" d="${land}"/>`,
  `<path fill="#faf6ec" d="${land}"/>`,
  `<path fill="none" stroke="#25324a" stroke-opacity=".07" d="${graticule}"/>`,
  disc(RADIUS + 3, 'fill="none" stroke="#ffffff" stroke-width="8"'),
  '</svg>\n',
];
writeFileSync(new URL('../../assets/art/globe.svg', import.meta.url), svg.join('\n'));
