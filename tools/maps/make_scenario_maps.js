// Draws the map picture of each scenario (data/UI/scenario_<ID>.png) from the terrain height
// images that tools/heights makes: sea shaded by depth, land by height, the scenario's airport
// marked. Run by scripts/setup after the height images; needs only Node.js.
//
// The height images are read through heightimages.js.
// Usage: node make_scenario_maps.js [heightsDir] [outDir]

'use strict';
const fs = require('fs');
const path = require('path');
const { pxFromLon, pyFromLat, encodePng, HeightImages, colour } = require('./heightimages');

const repo = path.resolve(__dirname, '..', '..');
const heights = process.argv[2] || path.join(repo, 'data', 'tworld', 'heights');
const outDir = process.argv[3] || path.join(repo, 'data', 'UI');

// Each scenario's centre, the world pixels it spans and its airport.
const SCENARIOS = [
  { id: 'TARANTO', lat: 40.25, lon: 17.3, span: 150, airport: [40.5175, 17.4032] },
  { id: 'LASPEZIA', lat: 44.05, lon: 9.85, span: 110, airport: [44.088, 9.988] },
  { id: 'CATANIA', lat: 37.45, lon: 15.1, span: 130, airport: [37.4668, 15.0664] },
];
const OUT_W = 480, OUT_H = 300;

const images = new HeightImages(heights);
const sample = (px, py) => images.sample(px, py);

function draw(sc) {
  const cx = pxFromLon(sc.lon), cy = pyFromLat(sc.lat);
  const scale = sc.span / OUT_W;  // world pixels per output pixel
  const rgb = Buffer.alloc(OUT_W * OUT_H * 3);
  for (let y = 0; y < OUT_H; y++)
    for (let x = 0; x < OUT_W; x++) {
      const px = cx + (x - OUT_W / 2) * scale, py = cy + (OUT_H / 2 - y) * scale;
      // Four samples a pixel soften the steps of the coarse grid.
      let acc = [0, 0, 0];
      for (const [dx, dy] of [[0.25, 0.25], [0.75, 0.25], [0.25, 0.75], [0.75, 0.75]]) {
        const c = colour(sample(px + dx * scale, py + dy * scale));
        acc = acc.map((v, i) => v + c[i] / 4);
      }
      acc.forEach((v, i) => { rgb[(y * OUT_W + x) * 3 + i] = Math.round(v); });
    }
  // The airport: a white ring round a red dot.
  const ax = (pxFromLon(sc.airport[1]) - cx) / scale + OUT_W / 2;
  const ay = OUT_H / 2 - (pyFromLat(sc.airport[0]) - cy) / scale;
  for (let y = Math.floor(ay - 9); y <= ay + 9; y++)
    for (let x = Math.floor(ax - 9); x <= ax + 9; x++) {
      if (x < 0 || y < 0 || x >= OUT_W || y >= OUT_H) continue;
      const d = Math.hypot(x - ax, y - ay);
      const c = d <= 4.5 ? [220, 40, 40] : d <= 8 ? [255, 255, 255] : null;
      if (c) c.forEach((v, i) => { rgb[(y * OUT_W + x) * 3 + i] = v; });
    }
  return encodePng(OUT_W, OUT_H, rgb);
}

fs.mkdirSync(outDir, { recursive: true });
for (const sc of SCENARIOS) fs.writeFileSync(path.join(outDir, `scenario_${sc.id}.png`), draw(sc));
