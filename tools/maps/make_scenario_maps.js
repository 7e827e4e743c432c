// Draws the map picture of each scenario (data/UI/scenario_<ID>.png) from the terrain height
// images that tools/heights makes: sea shaded by depth, land by height, the scenario's airport
// marked. Run by scripts/setup after the height images; needs only Node.js.
//
// Height images: 256 x 256 quadros of the 16384 x 10752 Mercator world grid, file row 0 the
// northern one; red = (height + 1130 m) / 9809.596 m, green = water (0 on land).
// Usage: node make_scenario_maps.js [heightsDir] [outDir]

'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const repo = path.resolve(__dirname, '..', '..');
const heights = process.argv[2] || path.join(repo, 'data', 'tworld', 'heights');
const outDir = process.argv[3] || path.join(repo, 'data', 'UI');

const W = 16384, Q = 256, PPR = 2607.5945, EQ = 5376;
const VSIZE = 9809.596, SEA = 1130;
const pxFromLon = lon => (lon + 180) / 360 * W;
const pyFromLat = lat => {
  const p = lat * Math.PI / 180;
  return Math.log((1 + Math.sin(p)) / Math.cos(p)) * PPR + EQ;
};

// Each scenario's centre, the world pixels it spans and its airport.
const SCENARIOS = [
  { id: 'TARANTO', lat: 40.25, lon: 17.3, span: 150, airport: [40.5175, 17.4032] },
  { id: 'LASPEZIA', lat: 44.05, lon: 9.85, span: 110, airport: [44.088, 9.988] },
  { id: 'CATANIA', lat: 37.45, lon: 15.1, span: 130, airport: [37.4668, 15.0664] },
];
const OUT_W = 480, OUT_H = 300;

function decodePng(buf) {
  if (buf.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG');
  let off = 8, w = 0, h = 0, type = 0;
  const idat = [];
  while (off < buf.length) {
    const len = buf.readUInt32BE(off), kind = buf.toString('ascii', off + 4, off + 8);
    const data = buf.subarray(off + 8, off + 8 + len);
    if (kind === 'IHDR') {
      w = data.readUInt32BE(0); h = data.readUInt32BE(4); type = data[9];
      if (data[8] !== 8 || (type !== 2 && type !== 6) || data[12] !== 0) throw new Error('unsupported PNG');
    } else if (kind === 'IDAT') idat.push(data);
    off += 12 + len;
  }
  const bpp = type === 6 ? 4 : 3, stride = w * bpp;
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const out = Buffer.alloc(stride * h);
  for (let y = 0; y < h; y++) {
    const f = raw[y * (stride + 1)], src = y * (stride + 1) + 1, dst = y * stride;
    for (let x = 0; x < stride; x++) {
      const a = x >= bpp ? out[dst + x - bpp] : 0, b = y > 0 ? out[dst - stride + x] : 0;
      const c = x >= bpp && y > 0 ? out[dst - stride + x - bpp] : 0;
      let v = raw[src + x];
      if (f === 1) v += a;
      else if (f === 2) v += b;
      else if (f === 3) v += (a + b) >> 1;
      else if (f === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      out[dst + x] = v & 255;
    }
  }
  return { w, h, bpp, data: out };
}

function crc32(b) {
  let c, crc = 0xffffffff;
  for (let n = 0; n < b.length; n++) {
    c = (crc ^ b[n]) & 255;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    crc = (crc >>> 8) ^ c;
  }
  return (crc ^ 0xffffffff) >>> 0;
}

function encodePng(w, h, rgb) {
  const raw = Buffer.alloc((w * 3 + 1) * h);
  for (let y = 0; y < h; y++) rgb.copy(raw, y * (w * 3 + 1) + 1, y * w * 3, (y + 1) * w * 3);
  const chunk = (kind, data) => {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(data.length, 0); head.write(kind, 4, 'ascii');
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
    return Buffer.concat([head, data, crc]);
  };
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(w, 0); ihdr.writeUInt32BE(h, 4); ihdr[8] = 8; ihdr[9] = 2;
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', ihdr),
    chunk('IDAT', zlib.deflateSync(raw, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}

const cache = new Map();
function quadro(qx, qy) {
  const key = `${qx}_${qy}`;
  if (!cache.has(key)) {
    const name = path.join(heights, `heightdata_${String(qx).padStart(2, '0')}_${String(qy).padStart(2, '0')}.png`);
    cache.set(key, fs.existsSync(name) ? decodePng(fs.readFileSync(name)) : null);
  }
  return cache.get(key);
}

// Height in metres and water flag at a world pixel (py growing northwards); open sea where no
// image exists.
function sample(px, py) {
  const qx = Math.floor(px / Q), qy = Math.floor(py / Q);
  const img = quadro(qx, qy);
  if (!img) return { h: -200, water: true };
  const x = Math.min(Q - 1, Math.max(0, Math.floor(px - qx * Q)));
  const y = Q - 1 - Math.min(Q - 1, Math.max(0, Math.floor(py - qy * Q)));
  const o = (y * img.w + x) * img.bpp;
  return { h: img.data[o] / 255 * VSIZE - SEA, water: img.data[o + 1] > 0 };
}

const mix = (a, b, t) => a.map((v, i) => v + (b[i] - v) * Math.max(0, Math.min(1, t)));
function colour(s) {
  if (s.water) return mix([70, 130, 185], [18, 48, 96], -s.h / 1500);
  if (s.h < 300) return mix([92, 140, 78], [150, 160, 96], s.h / 300);
  if (s.h < 1200) return mix([150, 160, 96], [140, 112, 80], (s.h - 300) / 900);
  return mix([140, 112, 80], [238, 238, 240], (s.h - 1200) / 1200);
}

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
