// Reading and writing the terrain height images that tools/heights makes, shared by the map
// generators of this folder: PNG decoding and encoding (Node.js only), the world grid's
// projection, the height and water of a world pixel and the map colours of land and sea.
//
// Height images: 256 x 256 quadros of the 16384 x 10752 Mercator world grid, file row 0 the
// northern one; red = (height + 1130 m) / 9809.596 m, green = water (0 on land), blue = urban weight.

'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const W = 16384, H = 10752, Q = 256, QX = 64, QY = 42, PPR = 2607.5945, EQ = 5376;
const VSIZE = 9809.596, SEA = 1130;
const pxFromLon = lon => (lon + 180) / 360 * W;
const pyFromLat = lat => {
  const p = lat * Math.PI / 180;
  return Math.log((1 + Math.sin(p)) / Math.cos(p)) * PPR + EQ;
};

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

// The height images of one folder; decoded quadros are kept unless `keep` is false.
class HeightImages {
  constructor(dir, keep = true) {
    this.dir = dir;
    this.keep = keep;
    this.cache = new Map();
  }

  // The decoded image of a quadro, or null where none exists (open sea).
  quadro(qx, qy) {
    const key = `${qx}_${qy}`;
    if (this.cache.has(key)) return this.cache.get(key);
    const name = path.join(this.dir, `heightdata_${String(qx).padStart(2, '0')}_${String(qy).padStart(2, '0')}.png`);
    const img = fs.existsSync(name) ? decodePng(fs.readFileSync(name)) : null;
    if (this.keep) this.cache.set(key, img);
    return img;
  }

  // Height in metres, water flag and urban weight (0..1) at a world pixel (py growing
  // northwards); open sea where no image exists.
  sample(px, py) {
    const qx = Math.floor(px / Q), qy = Math.floor(py / Q);
    return pixelOf(this.quadro(qx, qy), px - qx * Q, py - qy * Q);
  }
}

// The same of a pixel (x east, y north, in quadro pixels) of a decoded quadro image.
function pixelOf(img, qpx, qpy) {
  if (!img) return { h: -200, water: true, urban: 0 };
  const x = Math.min(Q - 1, Math.max(0, Math.floor(qpx)));
  const y = Q - 1 - Math.min(Q - 1, Math.max(0, Math.floor(qpy)));
  const o = (y * img.w + x) * img.bpp;
  return { h: img.data[o] / 255 * VSIZE - SEA, water: img.data[o + 1] > 0, urban: img.data[o + 2] / 255 };
}

const mix = (a, b, t) => a.map((v, i) => v + (b[i] - v) * Math.max(0, Math.min(1, t)));
// Sea shaded by depth, land by height.
function colour(s) {
  if (s.water) return mix([70, 130, 185], [18, 48, 96], -s.h / 1500);
  if (s.h < 300) return mix([92, 140, 78], [150, 160, 96], s.h / 300);
  if (s.h < 1200) return mix([150, 160, 96], [140, 112, 80], (s.h - 300) / 900);
  return mix([140, 112, 80], [238, 238, 240], (s.h - 1200) / 1200);
}

module.exports = { W, H, Q, QX, QY, PPR, EQ, VSIZE, SEA, pxFromLon, pyFromLat, decodePng, encodePng, HeightImages, pixelOf, colour, mix };
