// Builds the fruit pictures, the question files and the fruit collages below
// assets/. Run through make.sh, which installs the artwork packages first.
'use strict';

const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');

const fruits = require('./fruits');
const collages = require('./collages');
const questions = require('./questions');

const HERE = __dirname;
const ROOT = path.resolve(HERE, '../..');
const ASSETS = path.join(ROOT, 'assets');
const FRUIT_DIR = path.join(ASSETS, 'Beeld', 'Fruit');
const WORK = path.join(HERE, '.work');

const RSVG = '/usr/bin/rsvg-convert';
const CONVERT = '/usr/bin/convert'; // the real ImageMagick, not a wrapper on PATH
const PNGQUANT = '/usr/bin/pngquant';

// Fixed output: no time stamps, no file names or other metadata in the PNGs.
const PNG_OUT = ['-strip', '-define', 'png:exclude-chunks=date,time',
    '-define', 'png:compression-level=9'];

const SIZE = 512;   // square canvas of every fruit picture
const MARGIN = 16;  // free border around the fruit

function run(cmd, args) {
    execFileSync(cmd, args, { stdio: ['ignore', 'inherit', 'inherit'] });
}

// ---- artwork -------------------------------------------------------------

let notoSprite = null;

function notoSvg(code) {
    if (notoSprite === null) {
        notoSprite = fs.readFileSync(
            path.join(HERE, 'node_modules/@svgmoji/noto/sprites/all.svg'), 'utf8');
    }
    const start = notoSprite.indexOf(`<svg viewBox="0 0 128 128" id="${code}"`);
    if (start < 0) throw new Error(`Noto sprite has no ${code}`);
    // Each emoji is a flat <svg> with no nested <svg>: the first close ends it.
    const end = notoSprite.indexOf('</svg>', start) + '</svg>'.length;
    let svg = notoSprite.slice(start, end)
        .replace(` id="${code}"`, ' width="128" height="128"');
    if (!svg.includes('xmlns:xlink')) {
        svg = svg.replace('<svg ', '<svg xmlns:xlink="http://www.w3.org/1999/xlink" ');
    }
    return '<?xml version="1.0" encoding="UTF-8"?>\n' + svg + '\n';
}

function fluentSvg(name) {
    return fs.readFileSync(
        path.join(HERE, 'node_modules/fluentui-emoji/icons/modern', `${name}.svg`), 'utf8');
}

// ---- recolouring ---------------------------------------------------------

function rgbToHsl(r, g, b) {
    r /= 255; g /= 255; b /= 255;
    const max = Math.max(r, g, b), min = Math.min(r, g, b);
    const l = (max + min) / 2;
    if (max === min) return [0, 0, l];
    const d = max - min;
    const s = l > 0.5 ? d / (2 - max - min) : d / (max + min);
    let h;
    if (max === r) h = (g - b) / d + (g < b ? 6 : 0);
    else if (max === g) h = (b - r) / d + 2;
    else h = (r - g) / d + 4;
    return [h * 60, s, l];
}

function hslToRgb(h, s, l) {
    const f = (n) => {
        const k = (n + h / 30) % 12;
        const a = s * Math.min(l, 1 - l);
        return l - a * Math.max(-1, Math.min(k - 3, 9 - k, 1));
    };
    return [f(0), f(8), f(4)].map((v) => Math.round(v * 255));
}

const clamp01 = (v) => Math.max(0, Math.min(1, v));

function recolourHex(hex, rules) {
    let h = hex.slice(1);
    if (h.length === 3) h = h.split('').map((c) => c + c).join('');
    const [r, g, b] = [0, 2, 4].map((i) => parseInt(h.slice(i, i + 2), 16));
    const [hue, sat, light] = rgbToHsl(r, g, b);
    // Greys (outlines, shadows) keep their colour.
    if (sat < 0.12) return hex;
    for (const rule of rules) {
        if (hue >= rule.from && hue <= rule.to) {
            const rgb = hslToRgb(rule.hue, clamp01(sat * rule.sat), clamp01(light * rule.light));
            return '#' + rgb.map((v) => v.toString(16).padStart(2, '0')).join('').toUpperCase();
        }
    }
    return hex;
}

function recolour(svg, rules) {
    return svg.replace(/#[0-9a-fA-F]{6}\b|#[0-9a-fA-F]{3}\b/g, (hex) => recolourHex(hex, rules));
}

// ---- fruit pictures ------------------------------------------------------

// The trimmed large render of a fruit, kept for the collages.
const masterOf = (name) => path.join(WORK, `${name}-master.png`);

function makeFruit(fruit) {
    let svg = fruit.noto ? notoSvg(fruit.noto) : fluentSvg(fruit.fluent);
    if (fruit.recolour) svg = recolour(svg, fruit.recolour);
    for (const [from, to] of fruit.swap || []) {
        if (!svg.includes(from)) throw new Error(`${fruit.name}: no ${from} to swap`);
        svg = svg.split(from).join(to);
    }
    const svgFile = path.join(WORK, `${fruit.name}.svg`);
    const bigFile = path.join(WORK, `${fruit.name}-big.png`);
    fs.writeFileSync(svgFile, svg);
    run(RSVG, ['-w', '1024', '-h', '1024', '-o', bigFile, svgFile]);

    const trim = [bigFile, '-trim', '+repage'];
    if (fruit.squash) trim.push('-resize', `100%x${Math.round(fruit.squash * 100)}%!`);
    run(CONVERT, [...trim, ...PNG_OUT, `PNG32:${masterOf(fruit.name)}`]);

    const inner = SIZE - 2 * MARGIN;
    const full = path.join(WORK, `${fruit.name}-512.png`);
    run(CONVERT, [masterOf(fruit.name), '-filter', 'Lanczos', '-resize', `${inner}x${inner}`,
        '-background', 'none', '-gravity', 'center', '-extent', `${SIZE}x${SIZE}`,
        ...PNG_OUT, `PNG32:${full}`]);

    // A palette with alpha keeps these pictures at a third of the size with no
    // visible change; pngquant gives up (status 99) if it cannot, and then the
    // full-colour file stays.
    const out = path.join(FRUIT_DIR, `${fruit.name}.png`);
    try {
        execFileSync(PNGQUANT, ['--speed', '1', '--quality', '88-100', '--strip',
            '--force', '--output', out, full], { stdio: 'inherit' });
    } catch (e) {
        if (e.status !== 99) throw e;
        fs.copyFileSync(full, out);
    }
}

// ---- collages --------------------------------------------------------------

// The menu's background: 580 design rows graded from TOP_RGB to BOTTOM_RGB.
const TOP_RGB = [138, 185, 242];
const BOTTOM_RGB = [224, 244, 252];
const GREY_RGB = [224, 224, 224];

function menuRow(r) {
    return TOP_RGB.map((c, i) => Math.round(c + (BOTTOM_RGB[i] - c) * r / 579));
}

// The ground a collage is shown on, at the collage's doubled pixel size: plain
// grey, or the menu gradient as seen through each box that shows the collage
// (its top design row, and how many design rows it spans), averaged when the
// collage is shown in more than one place.
function groundRow(ground, y, h) {
    if (ground === 'grey') return GREY_RGB;
    const rows = ground.map(({ topRow, rows }) =>
        menuRow(Math.min(579, topRow + Math.floor(y * rows / h))));
    return rows[0].map((_, i) => Math.round(rows.reduce((sum, rgb) => sum + rgb[i], 0) / rows.length));
}

function writeGround(file, w, h, ground) {
    const data = Buffer.alloc(w * h * 3);
    for (let y = 0; y < h; y++) {
        const rgb = groundRow(ground, y, h);
        for (let x = 0; x < w; x++) data.set(rgb, (y * w + x) * 3);
    }
    fs.writeFileSync(file, Buffer.concat([Buffer.from(`P6\n${w} ${h}\n255\n`), data]));
}

const signed = (v) => (v < 0 ? `-${-v}` : `+${v}`);

function makeCollage(c) {
    const layers = path.join(WORK, `${c.file}-layers.png`);
    const args = ['-size', `${c.width}x${c.height}`, 'xc:none', '-gravity', 'center'];
    for (const [name, cx, cy, size, angle] of c.items) {
        args.push('(', masterOf(name), '-filter', 'Lanczos', '-resize', `${size}x${size}`,
            '-background', 'none', '-rotate', String(angle || 0), ')',
            '-geometry', signed(Math.round(cx - c.width / 2)) + signed(Math.round(cy - c.height / 2)),
            '-composite');
    }
    run(CONVERT, [...args, ...PNG_OUT, `PNG32:${layers}`]);

    // GIF keeps one bit of transparency: blend every edge pixel with the ground it
    // will be seen on first, then drop what is mostly see-through, so the cut
    // edge has no fringe of another colour.
    const ground = path.join(WORK, `${c.file}-ground.ppm`);
    writeGround(ground, c.width, c.height, c.ground);
    run(CONVERT, [ground, layers, '-compose', 'over', '-composite',
        '(', layers, '-alpha', 'extract', '-threshold', '50%', ')',
        '-alpha', 'off', '-compose', 'CopyOpacity', '-composite',
        '-dither', 'FloydSteinberg', '-colors', '255', '-strip',
        path.join(ASSETS, 'Beeld', c.file)]);
}

// ---- question files ----------------------------------------------------

function checkQuestions(lines, places, label) {
    const known = new Set(fruits.map((f) => f.name));
    if (lines.length < 23 || places.length !== lines.length) {
        throw new Error(`${label}: needs 23 lines, each with a place`);
    }
    const counts = [0, 0, 0, 0];
    places.forEach((p) => counts[p - 1]++);
    if (Math.max(...counts) - Math.min(...counts) > 1) {
        throw new Error(`${label}: right answers unevenly placed ${counts}`);
    }
    lines.forEach((names, i) => {
        if (names.length !== 4 || new Set(names).size !== 4) {
            throw new Error(`${label} line ${i + 1}: needs four different fruits`);
        }
        for (const n of names) {
            if (!known.has(n)) throw new Error(`${label} line ${i + 1}: no picture of ${n}`);
        }
        for (const group of questions.TOO_ALIKE) {
            if (names.filter((n) => group.includes(n)).length > 1) {
                throw new Error(`${label} line ${i + 1}: ${group} look too much alike`);
            }
        }
        const twin = lines.findIndex((other, j) => j > i && other[0] === names[0]);
        // Within a series lines follow 2 to 5 apart, and after line 19 or later
        // the series may jump back to any of lines 1 to 10.
        if (twin >= 0 && (twin - i <= 5 || (i < 10 && twin >= 18))) {
            throw new Error(`${label}: ${names[0]} on lines ${i + 1} and ${twin + 1} too close`);
        }
    });
}

// Right answer first in `names`; the others fill the free places in order.
function arrange(names, place) {
    const rest = names.slice(1);
    const out = [];
    for (let p = 1; p <= 4; p++) out.push(p === place ? names[0] : rest.shift());
    return out;
}

const picture = (name) => `\\Beeld\\Fruit\\${name}.png`;

function writeQuestionFile(file, lines) {
    const text = lines.map((fields) => fields.join('|') + '\r\n').join('');
    if (!/^[\x20-\x7e\r\n]*$/.test(text)) throw new Error(`${file}: not plain text`);
    // Plain ASCII reads the same in the Windows-1252 code page the reader expects.
    fs.writeFileSync(path.join(ASSETS, 'Data', file), Buffer.from(text, 'latin1'));
}

function makeQuestionFiles() {
    const { exercise1, exercise2, places1, places2 } = questions;
    checkQuestions(exercise1, places1, 'tumbelo1');
    checkQuestions(exercise2, places2, 'tumbelo2');
    fs.mkdirSync(path.join(ASSETS, 'Data'), { recursive: true });
    writeQuestionFile('tumbelo1.txt', exercise1.map((names, i) =>
        [picture(names[0]), names[0], ...arrange(names, places1[i])]));
    writeQuestionFile('tumbelo2.txt', exercise2.map((names, i) =>
        [names[0], ...arrange(names, places2[i]).map(picture), String(places2[i])]));
}

// ---- main ----------------------------------------------------------------

function main() {
    fs.rmSync(WORK, { recursive: true, force: true });
    fs.mkdirSync(WORK, { recursive: true });
    fs.mkdirSync(FRUIT_DIR, { recursive: true });
    for (const f of fs.readdirSync(FRUIT_DIR)) {
        if (f.endsWith('.png')) fs.rmSync(path.join(FRUIT_DIR, f));
    }
    for (const fruit of fruits) makeFruit(fruit);
    for (const c of collages) makeCollage(c);
    makeQuestionFiles();
    fs.rmSync(WORK, { recursive: true, force: true });
}

main();
