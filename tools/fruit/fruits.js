// The fruit pictures: Dutch file name, artwork source and any colour change.
//
// Noto is the main source; the Fluent set fills the few fruits the Noto sprite
// lacks. A `recolour` list turns the matching artwork into another fruit: each
// rule moves colours whose hue lies in [from, to] degrees to `hue`, scaling
// saturation and lightness; a `swap` list replaces
// pieces of the SVG text outright (colour stops). Such pictures are marked modified in the credits.
'use strict';

module.exports = [
    { name: 'appel', noto: '1F34E' },
    { name: 'peer', noto: '1F350' },
    { name: 'banaan', noto: '1F34C' },
    { name: 'druiven', noto: '1F347' },
    { name: 'sinaasappel', noto: '1F34A' },
    {
        // A mandarin is a smaller, flatter and redder orange.
        name: 'mandarijn', noto: '1F34A', squash: 0.84,
        recolour: [{ from: 15, to: 45, hue: 24, sat: 1.0, light: 0.97 }],
    },
    {
        // Grapefruit: the orange in pale yellow, blushing pink only at its rim.
        name: 'grapefruit', noto: '1F34A',
        swap: [
            ['stop-color="#FFD03D"', 'stop-color="#FFF3A6"'],
            ['<stop offset="1" stop-color="#FA8100"/>',
                '<stop offset=".7" stop-color="#FCD94F"/><stop offset="1" stop-color="#F39A6A"/>'],
        ],
    },
    { name: 'citroen', noto: '1F34B' },
    { name: 'limoen', fluent: 'lime' },
    { name: 'kersen', noto: '1F352' },
    { name: 'aardbei', noto: '1F353' },
    { name: 'perzik', noto: '1F351' },
    {
        // Plum: the peach in deep purple, its pale spots turning into bloom.
        name: 'pruim', noto: '1F351',
        recolour: [
            { from: 0, to: 40, hue: 272, sat: 0.55, light: 0.5 },
            { from: 340, to: 360, hue: 272, sat: 0.55, light: 0.5 },
        ],
    },
    { name: 'ananas', noto: '1F34D' },
    { name: 'mango', noto: '1F96D' },
    { name: 'kiwi', noto: '1F95D' },
    { name: 'meloen', fluent: 'melon' },
    { name: 'watermeloen', noto: '1F349' },
    { name: 'kokosnoot', noto: '1F965' },
    { name: 'bosbessen', fluent: 'blueberries' },
    { name: 'avocado', noto: '1F951' },
];
