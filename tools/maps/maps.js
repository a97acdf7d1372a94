// The table of maps. README.md explains the fields.

import { CITIES } from './cities.js';
import { box } from './geometry.js';
import * as regions from './regions.js';

const TEMPERATE = { sea: '#bfe0ee', shallows: '#d3ebf4', land: '#faf6ec', otherLand: '#dfe5e0' };
const POLAR = { sea: '#badbee', shallows: '#d0e8f5', land: '#f9f8f2', otherLand: '#dfe5e3' };
const SUNNY = { sea: '#b8e0ec', shallows: '#cfecf3', land: '#fcf5e5', otherLand: '#e3e4d9' };
const ARID = { sea: '#badfea', shallows: '#d1ebf1', land: '#fcf4e3', otherLand: '#e1e2d8' };
const TROPICAL = { sea: '#b7e0e9', shallows: '#cfecf0', land: '#fbf5e6', otherLand: '#dee4da' };
const LUSH = { sea: '#bce0ea', shallows: '#d2ecf1', land: '#f8f7e9', otherLand: '#dbe4dc' };

const at = (x, y) => ({ at: [x, y] });

export const MAPS = [
  {
    name: 'tutorial',
    scripted: true,
    palette: TEMPERATE,
    framing: { centre: [-19, 64.95], degreesHigh: 3.55, shift: [-1.3, 0.4] },
    resolution: '10m',
    smoothing: 2,
    lakes: false,
    graticuleStep: [2, 1],
    countries: ['Iceland'],
    spawnArea: box(-13, -6, 11.4, 6.9),
    airports: [at(-7.5, 0.5), at(-3.5, 3), at(-0.5, -1.5), at(4.2, -2.8), at(6, 2.6)],
    picture: {
      centre: [-1.6, 0.5],
      size: 29,
      symbols: ['circle', 'triangle', 'square', 'triangle', 'circle'],
      routes: [[0, 1, 2], [3, 4, 2]],
    },
  },
  {
    name: 'europe',
    palette: TEMPERATE,
    framing: { centre: [13, 48.2], degreesHigh: 28, shift: [-1.5, 0] },
    graticuleStep: [5, 5],
    countries: [...regions.NORTHERN_EUROPE, ...regions.SOUTHERN_EUROPE],
    spawnArea: box(-14, -6, 11.4, 6.9),
    airports: [CITIES.paris, CITIES.berlin, CITIES.bergamo],
    picture: {
      centre: [-2.4, 2],
      size: 26,
      stops: [CITIES.madrid, CITIES.kyiv],
      routes: [[3, 0, 1], [4, 2, 0]],
    },
  },
  {
    name: 'rome',
    palette: SUNNY,
    framing: { centre: [14, 39.5], degreesHigh: 23, shift: [-1, 0] },
    graticuleStep: [5, 5],
    countries: [...regions.SOUTHERN_EUROPE, ...regions.NORTH_AFRICA, ...regions.LEVANT, 'Turkey'],
    spawnArea: box(-16.3, -6, 11.4, 6.9),
    airports: [CITIES.rome, CITIES.belgrade, CITIES.larissa],
    picture: {
      centre: [-0.6, 3],
      size: 31,
      stops: [CITIES.madrid, CITIES.cairo],
      routes: [[3, 0, 1], [1, 2, 4]],
    },
  },
  {
    name: 'usa',
    palette: TEMPERATE,
    framing: { centre: [-96, 38], degreesHigh: 31.5, shift: [-1.5, 0.2] },
    graticuleStep: [5, 5],
    countries: ['United States of America'],
    spawnArea: box(-15, -6, 11.4, 6.9),
    airports: [CITIES.denver, CITIES.minneapolis, CITIES.oklahomaCity],
    picture: {
      centre: [-1.6, 0.5],
      size: 29.5,
      stops: [CITIES.losAngeles, CITIES.washington],
      routes: [[3, 0, 1], [4, 2, 0]],
    },
  },
  {
    name: 'russia',
    palette: POLAR,
    framing: { centre: [100, 62], degreesHigh: 48, shift: [-0.4, -0.9] },
    graticuleStep: [10, 10],
    countries: ['Russia'],
    spawnArea: box(-16.1, -6, 11.4, 6.9),
    airports: [CITIES.yekaterinburg, CITIES.novosibirsk, CITIES.norilsk],
    picture: {
      centre: [-1.8, 0.6],
      size: 31,
      stops: [CITIES.moscow, CITIES.yakutsk],
      routes: [[3, 0, 1], [1, 2, 4]],
    },
  },
  {
    name: 'africa',
    palette: ARID,
    framing: { centre: [18, 2], degreesHigh: 78, shift: [-1.3, 0.85] },
    graticuleStep: [10, 10],
    countries: [
      ...regions.NORTH_AFRICA,
      ...regions.SUB_SAHARAN_AFRICA,
      ...regions.LEVANT,
      ...regions.ARABIA,
    ],
    spawnArea: box(-10.1, -6, 8.2, 8.28),
    airports: [CITIES.abuja, CITIES.khartoum, CITIES.saurimo],
    picture: {
      centre: [-0.6, 0.7],
      size: 21,
      stops: [CITIES.marrakesh, CITIES.johannesburg],
      routes: [[3, 0, 1], [1, 2, 4]],
    },
  },
  {
    name: 'mexico',
    palette: TROPICAL,
    framing: { centre: [-102, 23.5], degreesHigh: 18.5, shift: [-3.2, 0.6], turn: 12 },
    graticuleStep: [5, 5],
    countries: ['Mexico', ...regions.CENTRAL_AMERICA, 'Cuba'],
    spawnArea: box(-16.3, -6, 11.4, 6.9),
    airports: [CITIES.mexicoCity, CITIES.monterrey, CITIES.durango],
    carrier: { home: [-28, -7], anchor: [-9.8, -4.5] },
    picture: {
      centre: [-3.3, 0.5],
      size: 33,
      stops: [CITIES.hermosillo, CITIES.merida],
      routes: [[3, 2, 1], [1, 0, 4]],
    },
  },
  {
    name: 'asia',
    palette: LUSH,
    framing: { centre: [102, 26], degreesHigh: 53, shift: [-1.2, 0.3] },
    graticuleStep: [10, 10],
    countries: [
      ...regions.CENTRAL_ASIA,
      ...regions.SOUTH_ASIA,
      ...regions.EAST_ASIA,
      ...regions.SOUTHEAST_ASIA,
    ],
    spawnArea: box(-16.3, -6, 11.4, 6.9),
    airports: [CITIES.xian, CITIES.lhasa, CITIES.vientiane],
    carrier: { home: [28, 2], anchor: [9.6, -0.4] },
    picture: {
      centre: [-1.2, 0],
      size: 28,
      stops: [CITIES.bengaluru, CITIES.tokyo],
      routes: [[3, 1, 0], [4, 0, 2]],
    },
  },
  {
    name: 'australia',
    palette: ARID,
    framing: { centre: [134, -26], degreesHigh: 37, shift: [-0.8, 1.1] },
    graticuleStep: [10, 10],
    countries: ['Australia'],
    spawnArea: box(-10.2, -6, 8.2, 8.28),
    airports: [CITIES.aliceSprings, CITIES.brokenHill, CITIES.chartersTowers],
    carrier: { home: [-28, -10], anchor: [-2.8, -5.4] },
    picture: {
      centre: [-1.2, 0.3],
      size: 23,
      stops: [CITIES.perth, CITIES.sydney],
      routes: [[3, 0, 2], [2, 1, 4]],
    },
  },
];
