// The questions: per line the right fruit, then three wrong ones that look
// alike in colour or shape. Only lines 1 to 23 are ever asked; a fruit that
// comes twice stands more than five lines from its twin, so one series never
// shows it twice in a row.
'use strict';

// Which fruits are too alike in their pictures to stand in one question.
const TOO_ALIKE = [['sinaasappel', 'mandarijn', 'grapefruit']];

// Exercise 1: a fruit picture and four names.
const exercise1 = [
    ['druiven', 'bosbessen', 'pruim', 'kersen'],
    ['appel', 'kersen', 'aardbei', 'perzik'],
    ['limoen', 'citroen', 'kiwi', 'avocado'],
    ['ananas', 'mango', 'kokosnoot', 'banaan'],
    ['kersen', 'aardbei', 'pruim', 'appel'],
    ['banaan', 'citroen', 'mango', 'peer'],
    ['meloen', 'watermeloen', 'kiwi', 'limoen'],
    ['pruim', 'druiven', 'perzik', 'bosbessen'],
    ['sinaasappel', 'citroen', 'perzik', 'mango'],
    ['aardbei', 'kersen', 'appel', 'watermeloen'],
    ['kiwi', 'avocado', 'kokosnoot', 'limoen'],
    ['mandarijn', 'perzik', 'mango', 'citroen'],
    ['citroen', 'limoen', 'grapefruit', 'banaan'],
    ['bosbessen', 'druiven', 'pruim', 'kersen'],
    ['appel', 'perzik', 'pruim', 'aardbei'],
    ['watermeloen', 'meloen', 'aardbei', 'appel'],
    ['perzik', 'appel', 'mango', 'mandarijn'],
    ['banaan', 'ananas', 'citroen', 'peer'],
    ['kokosnoot', 'kiwi', 'avocado', 'ananas'],
    ['mango', 'perzik', 'banaan', 'peer'],
    ['avocado', 'kiwi', 'peer', 'limoen'],
    ['peer', 'appel', 'avocado', 'citroen'],
    ['grapefruit', 'citroen', 'perzik', 'meloen'],
];

// Exercise 2: a fruit name and four pictures.
const exercise2 = [
    ['kersen', 'aardbei', 'appel', 'pruim'],
    ['citroen', 'banaan', 'peer', 'grapefruit'],
    ['watermeloen', 'meloen', 'aardbei', 'kiwi'],
    ['banaan', 'mango', 'citroen', 'ananas'],
    ['bosbessen', 'druiven', 'pruim', 'kersen'],
    ['appel', 'perzik', 'kersen', 'aardbei'],
    ['kiwi', 'avocado', 'kokosnoot', 'limoen'],
    ['sinaasappel', 'perzik', 'citroen', 'mango'],
    ['pruim', 'druiven', 'bosbessen', 'perzik'],
    ['ananas', 'mango', 'banaan', 'kokosnoot'],
    ['limoen', 'kiwi', 'avocado', 'peer'],
    ['aardbei', 'kersen', 'watermeloen', 'appel'],
    ['banaan', 'peer', 'mango', 'grapefruit'],
    ['druiven', 'bosbessen', 'pruim', 'kersen'],
    ['avocado', 'kiwi', 'limoen', 'peer'],
    ['appel', 'perzik', 'watermeloen', 'pruim'],
    ['mango', 'perzik', 'sinaasappel', 'banaan'],
    ['perzik', 'appel', 'mango', 'pruim'],
    ['meloen', 'watermeloen', 'limoen', 'kiwi'],
    ['kokosnoot', 'kiwi', 'avocado', 'ananas'],
    ['mandarijn', 'perzik', 'mango', 'citroen'],
    ['peer', 'appel', 'avocado', 'citroen'],
    ['grapefruit', 'citroen', 'perzik', 'meloen'],
];

// Where the right answer goes (1 to 4), line by line: each place six times
// (one of them five), in no pattern a child could learn.
const places1 = [2, 4, 1, 3, 3, 1, 4, 2, 4, 2, 3, 1, 1, 3, 2, 4, 2, 4, 1, 3, 4, 1, 2];
const places2 = [3, 1, 4, 2, 1, 4, 2, 3, 2, 3, 1, 4, 4, 2, 3, 1, 3, 1, 4, 2, 1, 3, 4];

module.exports = { TOO_ALIKE, exercise1, exercise2, places1, places2 };
