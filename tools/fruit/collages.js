// The fruit collages: each a bunch of overlapping fruit, drawn back to front.
// Items are [fruit, centre x, centre y, long side, turn in degrees] in the
// collage's own pixels (twice the size of the box that shows it).
//
// `ground` is what the collage is seen on: plain grey on the exercise screens,
// or the menu's gradient (also behind the end screen) in the design rows its
// boxes cover: from `topRow`, `rows` rows high (box height in twips / 15).
'use strict';

module.exports = [
    {
        file: 'fruit.gif', width: 834, height: 862, ground: 'grey',
        items: [
            ['ananas', 250, 250, 480, -12],
            ['banaan', 600, 230, 420, 18],
            ['watermeloen', 560, 470, 420, -8],
            ['druiven', 200, 500, 340, 10],
            ['peer', 380, 430, 300, -6],
            ['sinaasappel', 640, 680, 300, 6],
            ['appel', 300, 660, 320, -4],
            ['aardbei', 480, 720, 260, 12],
            ['kersen', 130, 730, 240, -10],
        ],
    },
    {
        // Shown in the menu's box and in the end screen's, higher up and taller.
        file: 'fruit2.gif', width: 752, height: 658,
        ground: [{ topRow: 184, rows: 329 }, { topRow: 8, rows: 393 }],
        items: [
            ['watermeloen', 420, 220, 420, -8],
            ['druiven', 190, 250, 320, -12],
            ['banaan', 600, 290, 360, 20],
            ['appel', 260, 440, 300, 0],
            ['sinaasappel', 470, 450, 280, 0],
            ['limoen', 640, 520, 200, 10],
            ['kersen', 140, 510, 200, -8],
        ],
    },
    {
        file: 'fruit3.gif', width: 880, height: 1122, ground: [{ topRow: 0, rows: 561 }],
        items: [
            ['ananas', 440, 260, 500, 8],
            ['banaan', 650, 420, 420, 25],
            ['druiven', 220, 440, 380, -12],
            ['watermeloen', 460, 640, 460, 6],
            ['peer', 700, 760, 320, 10],
            ['perzik', 200, 760, 300, -6],
            ['mango', 500, 1010, 230, -25],
            ['citroen', 640, 960, 250, -10],
            ['kiwi', 360, 930, 280, 0],
            ['bosbessen', 300, 1035, 170, 0],
            ['aardbei', 150, 1000, 230, -15],
            ['kersen', 790, 1030, 190, 8],
        ],
    },
];
