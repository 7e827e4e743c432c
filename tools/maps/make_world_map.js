// Draws the world map picture of the menu's route page (data/tworld/menu/world.png) from the
// terrain height images that tools/heights makes: the whole 64 x 42 quadro grid at 64 pixels a
// quadro (4096 x 2688, a quarter of the world grid's resolution in each direction), sea shaded by
// depth, land by height, towns where the urban weight is high. Run by scripts/setup after the
// height images; needs only Node.js.
// Usage: node make_world_map.js [heightsDir] [outFile]

'use strict';
const fs = require('fs');
const path = require('path');
const { Q, QX, QY, decodePng, encodePng, HeightImages, pixelOf, colour } = require('./heightimages');

const repo = path.resolve(__dirname, '..', '..');
const heights = process.argv[2] || path.join(repo, 'data', 'tworld', 'heights');
const outFile = process.argv[3] || path.join(repo, 'data', 'tworld', 'menu', 'world.png');

const CELL = 64;  // output pixels a quadro
const STEP = Q / CELL;
const OUT_W = QX * CELL, OUT_H = QY * CELL;
const TOWN = [200, 190, 160];

// Images are read one at a time: the whole set would not fit in memory decoded.
const images = new HeightImages(heights, false);
const rgb = Buffer.alloc(OUT_W * OUT_H * 3);
// A quadro without an image is open sea, drawn from the all-sea image the terrain falls back to.
const seaFile = path.join(heights, 'heightdata_0.png');
const openSea = fs.existsSync(seaFile) ? decodePng(fs.readFileSync(seaFile)) : null;
for (let qy = 0; qy < QY; qy++)
  for (let qx = 0; qx < QX; qx++) {
    const img = images.quadro(qx, qy) || openSea;
    const top = (QY - 1 - qy) * CELL;  // the file's first row is the northern one
    for (let y = 0; y < CELL; y++)
      for (let x = 0; x < CELL; x++) {
        let acc = [0, 0, 0];
        if (!img) acc = colour({ h: -3000, water: true });
        else {
          // Four of the sixteen pixels under an output pixel, in a square.
          for (const [dx, dy] of [[0.25, 0.25], [0.75, 0.25], [0.25, 0.75], [0.75, 0.75]]) {
            const s = pixelOf(img, (x + dx) * STEP, (CELL - 1 - y + dy) * STEP);
            const c = !s.water && s.urban > 0.3 ? TOWN : colour(s);
            acc = acc.map((v, i) => v + c[i] / 4);
          }
        }
        const o = ((top + y) * OUT_W + qx * CELL + x) * 3;
        for (let i = 0; i < 3; i++) rgb[o + i] = Math.round(acc[i]);
      }
  }
fs.mkdirSync(path.dirname(outFile), { recursive: true });
// Written beside the target and renamed, so a run that stops leaves no half picture.
fs.writeFileSync(outFile + '.part', encodePng(OUT_W, OUT_H, rgb));
fs.renameSync(outFile + '.part', outFile);
