// The table of maps. README.md explains the fields.

import { box } from './geometry.js';
import * as regions from './regions.js';

const TEMPERATE = { sea: '#bfe0ee', shallows: '#d3ebf4', land: '#faf6ec', otherLand: '#dfe5e0' };
const POLAR = { sea: '#c2dcee', shallows: '#d7e9f5', land: '#f9f9f4', otherLand: '#dce3e5' };
const SUNNY = { sea: '#b8e0ec', shallows: '#cfecf3', land: '#fcf5e5', otherLand: '#e3e4d9' };
const ARID = { sea: '#bbe0e8', shallows: '#d1ecef', land: '#fcf2df', otherLand: '#e3e2d7' };
const TROPICAL = { sea: '#b7e1e6', shallows: '#cfedee', land: '#fbf5e6', otherLand: '#dee4da' };
const LUSH = { sea: '#bce0ea', shallows: '#d2ecf1', land: '#f8f7e9', otherLand: '#dbe4dc' };

const city = (longitude, latitude) => ({ city: [longitude, latitude] });
const at = (x, y) => ({ at: [x, y] });

export const MAPS = [
  {
    name: 'tutorial',
    scripted: true,
    palette: TEMPERATE,
    framing: { centre: [-19, 64.95], degreesHigh: 3.5, shift: [-1.5, 0.3] },
    source: { resolution: '10m', smoothing: 2 },
    lakes: false,
    graticuleStep: [2, 1],
    countries: ['Iceland'],
    spawnArea: box(-10, -6, 10.5, 6),
    airports: [at(-7.5, 0.5), at(-3.5, 3), at(-0.5, -1.5), at(7, 2.6), at(4.2, -2.8)],
    picture: {
      centre: [-1.5, 0.3],
      size: 30,
      symbols: ['circle', 'triangle', 'square', 'triangle', 'circle'],
      routes: [[0, 1, 2], [2, 4, 3]],
    },
  },
  {
    name: 'europe',
    palette: TEMPERATE,
    framing: { centre: [14, 48.6], degreesHigh: 27, shift: [-1, 0] },
    graticuleStep: [5, 5],
    countries: [...regions.NORTHERN_EUROPE, ...regions.SOUTHERN_EUROPE],
    spawnArea: box(-14.6, -6, 11.4, 6.9),
    airports: [city(2.35, 48.86), city(13.4, 52.52), city(11.25, 43.77)],
    picture: { centre: [-2, 2], size: 27, routes: [[0, 1, 2]] },
  },
  {
    name: 'rome',
    palette: SUNNY,
    framing: { centre: [14, 39.5], degreesHigh: 23, shift: [-1, 0] },
    graticuleStep: [5, 5],
    countries: [...regions.SOUTHERN_EUROPE, ...regions.NORTH_AFRICA, ...regions.LEVANT, 'Turkey'],
    spawnArea: box(-16.3, -6, 11.4, 6.9),
    airports: [city(12.7, 42), city(9.9, 36.5), city(20.4, 44.8)],
    picture: { centre: [-1, 0], size: 22, routes: [[1, 0, 2]] },
  },
  {
    name: 'usa',
    palette: TEMPERATE,
    framing: { centre: [-96, 38], degreesHigh: 30, shift: [-1.6, 0] },
    graticuleStep: [5, 5],
    countries: ['United States of America'],
    spawnArea: box(-15.5, -6, 11.4, 6.9),
    airports: [city(-105, 39.74), city(-93.27, 44.98), city(-96.8, 32.78)],
    picture: { centre: [-1.6, 0.5], size: 31, routes: [[0, 1, 2]] },
  },
  {
    name: 'russia',
    palette: POLAR,
    framing: { centre: [100, 62], degreesHigh: 48, shift: [-1, -0.5] },
    graticuleStep: [10, 10],
    countries: ['Russia'],
    spawnArea: box(-16.3, -6, 11.4, 6.9),
    airports: [city(60.6, 56.84), city(82.9, 55.03), city(88.2, 69.35)],
    picture: { centre: [-2, 1.5], size: 33, routes: [[0, 1, 2]] },
  },
  {
    name: 'africa',
    palette: ARID,
    framing: { centre: [18, 2], degreesHigh: 78, shift: [-1, 0.5] },
    graticuleStep: [10, 10],
    countries: [...regions.NORTH_AFRICA, ...regions.SUB_SAHARAN_AFRICA, 'W. Sahara'],
    spawnArea: box(-9.8, -6, 7.6, 8.4),
    airports: [city(8.52, 12), city(32.53, 15.6), city(27.48, -11.66)],
    picture: { centre: [-1, 0.4], size: 21, routes: [[0, 1, 2]] },
  },
  {
    name: 'mexico',
    palette: TROPICAL,
    framing: { centre: [-102, 23.5], degreesHigh: 20, shift: [-2.5, 0.5] },
    graticuleStep: [5, 5],
    countries: ['Mexico', ...regions.CENTRAL_AMERICA, 'Cuba'],
    spawnArea: box(-15, -6, 11.4, 6.9),
    airports: [city(-99.13, 19.43), city(-100.3, 25.67), city(-104.67, 24.03)],
    carrier: { home: [-27, -12], anchor: [-9.5, -3.5] },
    picture: { centre: [-1.5, 0.5], size: 31, routes: [[0, 1, 2]] },
  },
  {
    name: 'asia',
    palette: LUSH,
    framing: { centre: [102, 26], degreesHigh: 52, shift: [-1, 0] },
    graticuleStep: [10, 10],
    countries: [...regions.SOUTH_ASIA, ...regions.EAST_ASIA, ...regions.SOUTHEAST_ASIA],
    spawnArea: box(-14.5, -6, 11.4, 6.9),
    airports: [city(104.07, 30.67), city(116.4, 39.9), city(113.26, 24)],
    carrier: { home: [-17, -17], anchor: [-15, -4.5] },
    picture: { centre: [-0.5, -1], size: 30, routes: [[0, 1, 2]] },
  },
  {
    name: 'australia',
    palette: ARID,
    framing: { centre: [134, -26], degreesHigh: 36, shift: [-1.5, 0.7] },
    graticuleStep: [10, 10],
    countries: ['Australia'],
    spawnArea: box(-10.2, -6, 8.2, 8.4),
    airports: [city(133.88, -23.7), city(138.9, -34.5), city(144.25, -20.8)],
    carrier: { home: [-27, 4], anchor: [-13, 4.5] },
    picture: { centre: [-1.8, 0], size: 24, routes: [[1, 0, 2]] },
  },
];
