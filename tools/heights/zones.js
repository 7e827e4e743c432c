// Generates the high-detail zone pieces and the polar relief image.
//
// Each zone (the naval-base airports' zones of the world database) is 5 x 5 square pieces of
// 19 km around its centre, 129 x 129 heights each (about 150 m apart, four times finer than the
// streamed tiles). Heights start from the streamed height images (tools/heights/generate.js must
// have run), the coastline is drawn again at the pieces' own spacing from Natural Earth's 1:10m
// land (npm world-atlas, public domain), fine relief is added on land, the runway of each
// airport target of the zone's element set is levelled, and a basin is dredged round every pier.
// Positions use the game's flat plane around the zone centre.
//
// Piece pictures: red and green are the high and low bytes of the height as a 16-bit fraction of
// 9809.596 m (the sea at 1130 m); blue is the surface: 0 land, 128 paved, 255 water.
// The polar relief: a 65 x 65 picture whose alpha (0 .. 0.06) is the ice relief; it repeats
// across its edges so neighbouring polar tiles meet without a step.
//
// Usage: node zones.js [dataDir]

'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const repo = path.resolve(__dirname, '..', '..');
const dataDir = process.argv[2] || path.join(repo, 'data');
const VSIZE = 9809.596, SEA = 1130;
const GRID = 5, PIECE = 19000, N = 129;
// Kept in step with the world database's zones.
const ZONES = [
  { id: 'LIQW_HD', lat: 44.08889, lon: 9.98889 },
  { id: 'LIBG_HD', lat: 40.51617, lon: 17.404785 },
  { id: 'LICC_HD', lat: 37.46678, lon: 15.0639 },
];

const mPerDegLat = phi => { const r = phi * Math.PI / 180; return 111132.95 - 559.822 * Math.cos(2 * r) + 1.175 * Math.cos(4 * r); };
const mPerDegLon = phi => 111132.95 * Math.cos(phi * Math.PI / 180);

// ---------- PNG ----------
const CRC = new Int32Array(256).map((_, n) => { let c = n; for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1; return c; });
function crc32(buf) { let c = -1; for (let i = 0; i < buf.length; i++) c = CRC[(c ^ buf[i]) & 255] ^ (c >>> 8); return (c ^ -1) >>> 0; }
function chunk(type, data) {
  const out = Buffer.alloc(12 + data.length);
  out.writeUInt32BE(data.length, 0); out.write(type, 4, 'ascii'); data.copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
  return out;
}
// px: rows south first, `channels` bytes a pixel (3 RGB or 4 RGBA); the file has them north first.
function encodePng(w, h, px, channels) {
  const stride = w * channels, raw = Buffer.alloc((stride + 1) * h);
  for (let fy = 0; fy < h; fy++) {
    const y = h - 1 - fy, o = fy * (stride + 1);
    raw[o] = 1;  // Sub
    for (let k = 0; k < stride; k++) raw[o + 1 + k] = (px[y * stride + k] - (k >= channels ? px[y * stride + k - channels] : 0)) & 255;
  }
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(w, 0); ihdr.writeUInt32BE(h, 4); ihdr[8] = 8; ihdr[9] = channels === 4 ? 6 : 2;
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', ihdr),
    chunk('IDAT', zlib.deflateSync(raw, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}
// 8-bit RGB or RGBA pictures only (what the height generator writes); rows north first.
function decodePng(buf) {
  let pos = 8, w = 0, h = 0, ch = 3;
  const idat = [];
  while (pos < buf.length) {
    const len = buf.readUInt32BE(pos), type = buf.toString('ascii', pos + 4, pos + 8);
    const data = buf.subarray(pos + 8, pos + 8 + len);
    if (type === 'IHDR') { w = data.readUInt32BE(0); h = data.readUInt32BE(4); ch = data[9] === 6 ? 4 : 3; }
    if (type === 'IDAT') idat.push(data);
    pos += 12 + len;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat)), stride = w * ch, out = Buffer.alloc(stride * h);
  for (let y = 0; y < h; y++) {
    const f = raw[y * (stride + 1)], o = y * (stride + 1) + 1;
    for (let k = 0; k < stride; k++) {
      const a = k >= ch ? out[y * stride + k - ch] : 0, b = y > 0 ? out[(y - 1) * stride + k] : 0;
      const c = k >= ch && y > 0 ? out[(y - 1) * stride + k - ch] : 0;
      let v = raw[o + k];
      if (f === 1) v += a; else if (f === 2) v += b; else if (f === 3) v += (a + b) >> 1;
      else if (f === 4) { const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c); v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c; }
      out[y * stride + k] = v & 255;
    }
  }
  return { w, h, ch, px: out };
}

// ---------- The streamed heights, as the base ----------
const W = 16384, PPR = 2607.5945, EQ = 5376;
const pxFromLon = lon => (lon + 180) / 360 * W;
const pyFromLat = lat => { const p = Math.max(-89.5, Math.min(89.5, lat)) * 0.017453292; return Math.log((1 + Math.sin(p)) / Math.cos(p)) * PPR + EQ; };
const quadros = new Map();
function quadro(qx, qy) {
  const key = `${qx},${qy}`;
  if (!quadros.has(key)) {
    const dir = path.join(dataDir, 'tworld', 'heights');
    let file = path.join(dir, `heightdata_${String(qx).padStart(2, '0')}_${String(qy).padStart(2, '0')}.png`);
    if (!fs.existsSync(file)) file = path.join(dir, 'heightdata_0.png');
    quadros.set(key, fs.existsSync(file) ? decodePng(fs.readFileSync(file)) : null);
  }
  return quadros.get(key);
}
// The red channel at a world pixel (px east, py north), nearest sample.
function baseRed(px, py) {
  const qx = Math.floor(px / 256), qy = Math.floor(py / 256), img = quadro(qx, qy);
  if (!img) return (SEA - 1000) / VSIZE;
  const x = Math.min(255, Math.floor(px - qx * 256)), y = Math.min(255, Math.floor(py - qy * 256));
  return img.px[((255 - y) * 256 + x) * img.ch] / 255;
}
function baseHeight(lat, lon) {
  const px = pxFromLon(lon) - 0.5, py = pyFromLat(lat) - 0.5;
  const x0 = Math.floor(px), y0 = Math.floor(py), tx = px - x0, ty = py - y0;
  const r = (a, b) => baseRed(a + 0.5, b + 0.5);
  const v = (r(x0, y0) * (1 - tx) + r(x0 + 1, y0) * tx) * (1 - ty) + (r(x0, y0 + 1) * (1 - tx) + r(x0 + 1, y0 + 1) * tx) * ty;
  return v * VSIZE - SEA;
}

// ---------- Land (even-odd along each row of samples) ----------
function landEdges(latMin, latMax) {
  const topo = require('world-atlas/land-10m.json');
  const [sx, sy] = topo.transform.scale, [tx, ty] = topo.transform.translate;
  const arcs = topo.arcs.map(arc => {
    let x = 0, y = 0;
    return arc.map(([dx, dy]) => { x += dx; y += dy; return [x * sx + tx, y * sy + ty]; });
  });
  const edges = [];
  const ring = ids => {
    const pts = [];
    for (const id of ids) {
      const a = id < 0 ? arcs[~id].slice().reverse() : arcs[id];
      pts.push(...(pts.length ? a.slice(1) : a));
    }
    for (let i = 0; i + 1 < pts.length; i++) {
      const [x1, y1] = pts[i], [x2, y2] = pts[i + 1];
      if (Math.abs(x2 - x1) > 180) continue;  // the date line's jump
      if (Math.max(y1, y2) < latMin || Math.min(y1, y2) > latMax) continue;
      edges.push([x1, y1, x2, y2]);
    }
  };
  for (const g of topo.objects.land.geometries)
    for (const poly of (g.type === 'Polygon' ? [g.arcs] : g.arcs)) for (const r of poly) ring(r);
  return edges;
}
// Land flags for the longitudes of one row of latitude.
function landRow(edges, lat, lons) {
  const xs = [];
  for (const [x1, y1, x2, y2] of edges)
    if ((y1 > lat) !== (y2 > lat)) xs.push(x1 + (lat - y1) / (y2 - y1) * (x2 - x1));
  xs.sort((a, b) => a - b);
  let k = 0;
  return lons.map(lon => { while (k < xs.length && xs[k] < lon) k++; return k % 2 === 1; });
}

// ---------- Noise ----------
function lattice(x, y) { let h = (x * 374761393 + y * 668265263) | 0; h = Math.imul(h ^ (h >>> 13), 1274126177); return ((h ^ (h >>> 16)) & 0xffff) / 32768 - 1; }
function valueNoise(x, y, period) {
  const x0 = Math.floor(x), y0 = Math.floor(y);
  let tx = x - x0, ty = y - y0;
  tx = tx * tx * (3 - 2 * tx); ty = ty * ty * (3 - 2 * ty);
  const w = v => period ? ((v % period) + period) % period : v;
  const a = lattice(w(x0), w(y0)), b = lattice(w(x0 + 1), w(y0)), c = lattice(w(x0), w(y0 + 1)), d = lattice(w(x0 + 1), w(y0 + 1));
  return a + (b - a) * tx + (c - a) * ty + (a - b - c + d) * tx * ty;
}
const fbm = (x, y) => { let s = 0, amp = 0.5, f = 1; for (let o = 0; o < 4; o++) { s += amp * valueNoise(x * f + o * 31.7, y * f - o * 12.9); amp *= 0.5; f *= 2; } return s; };

// ---------- Zones ----------
function readElements(zone) {
  const file = path.join(dataDir, 'tworld', 'HD', zone.id, 'Elements');
  if (!fs.existsSync(file)) return [];
  return fs.readFileSync(file, 'utf8').split('\n').map(l => l.trim()).filter(l => l && !l.startsWith('#')).map(l => {
    const f = l.split(';');
    return { kind: f[0], name: f[1], lat: +f[2], lon: +f[3], heading: +f[4] || 0, length: +f[5] || 0, width: +f[6] || 0 };
  });
}
// Distances along and across a heading from a point, in plane metres.
function frame(zone, e) {
  const h = e.heading * Math.PI / 180, ex = (e.lon - zone.lon) * mPerDegLon(zone.lat), ez = (e.lat - zone.lat) * mPerDegLat(zone.lat);
  return (x, z) => ({ along: (x - ex) * Math.sin(h) + (z - ez) * Math.cos(h), across: (x - ex) * Math.cos(h) - (z - ez) * Math.sin(h) });
}

// A box blur of radius r, run twice along each axis.
function blur(a, n, r) {
  const t = new Float32Array(n);
  for (let pass = 0; pass < 2; pass++)
    for (const rows of [true, false])
      for (let line = 0; line < n; line++) {
        const idx = k => (rows ? line * n + k : k * n + line);
        for (let k = 0; k < n; k++) {
          let s = 0, c = 0;
          for (let d = Math.max(0, k - r); d <= Math.min(n - 1, k + r); d++) { s += a[idx(d)]; c++; }
          t[k] = s / c;
        }
        for (let k = 0; k < n; k++) a[idx(k)] = t[k];
      }
}

function makeZone(zone) {
  const half = GRID * PIECE / 2, cell = PIECE / (N - 1), span = GRID * (N - 1) + 1;
  const mLat = mPerDegLat(zone.lat), mLon = mPerDegLon(zone.lat);
  const edges = landEdges(zone.lat - half / mLat - 0.01, zone.lat + half / mLat + 0.01);
  const lons = Array.from({ length: span }, (_, i) => zone.lon + (-half + i * cell) / mLon);
  const baseAt = (i, j) => base[j * span + i];
  const height = new Float32Array(span * span), surface = new Uint8Array(span * span);
  // The streamed heights come in steps of 38 m: smoothed over about 1.5 km they slope evenly.
  const base = new Float32Array(span * span);
  for (let j = 0; j < span; j++)
    for (let i = 0; i < span; i++) base[j * span + i] = baseHeight(zone.lat + (-half + j * cell) / mLat, lons[i]);
  blur(base, span, 10);
  for (let j = 0; j < span; j++) {
    const z = -half + j * cell, lat = zone.lat + z / mLat, land = landRow(edges, lat, lons);
    for (let i = 0; i < span; i++) {
      const x = -half + i * cell, base = baseAt(i, j);
      let h;
      if (land[i]) h = Math.max(base, 2) + (4 + Math.max(0, base) * 0.06) * fbm(x / 1200, z / 1200);
      else h = Math.min(base, -4 - 0.002 * Math.max(0, 3000 - Math.abs(base)));
      height[j * span + i] = land[i] ? Math.max(h, 0.5) : Math.min(h, -3);
      surface[j * span + i] = land[i] ? 0 : 255;
    }
  }
  const at = (x, z) => [Math.round((x + half) / cell), Math.round((z + half) / cell)];
  for (const e of readElements(zone)) {
    const f = frame(zone, e);
    const ex = (e.lon - zone.lon) * mLon, ez = (e.lat - zone.lat) * mLat;
    if (e.kind === 'target' && e.length > 0) {
      // The runway levelled at the airport's own height, its shoulders blended over 400 m.
      const [ai, aj] = at(ex, ez);
      const level = Math.max(3, height[Math.max(0, Math.min(span - 1, aj)) * span + Math.max(0, Math.min(span - 1, ai))]);
      const reach = e.length / 2 + 700;
      for (let j = 0; j < span; j++) for (let i = 0; i < span; i++) {
        const x = -half + i * cell, z = -half + j * cell;
        if (Math.abs(x - ex) > reach || Math.abs(z - ez) > reach) continue;
        const { along, across } = f(x, z);
        const out = Math.max(Math.abs(along) - (e.length / 2 + 250), Math.abs(across) - 150, 0);
        if (out >= 400) continue;
        const k = j * span + i, t = out / 400;
        height[k] = level * (1 - t) + height[k] * t;
        if (out === 0 && Math.abs(across) <= Math.max(e.width, 60) && Math.abs(along) <= e.length / 2 + 60) surface[k] = 128;
        else if (t < 1 && height[k] > 0) surface[k] = 0;
      }
    }
    if (e.kind === 'pier') {
      // A basin 250 m round the pier, 12 m deep.
      const reach = e.length / 2 + e.width + 600;
      for (let j = 0; j < span; j++) for (let i = 0; i < span; i++) {
        const x = -half + i * cell, z = -half + j * cell;
        if (Math.abs(x - ex) > reach || Math.abs(z - ez) > reach) continue;
        const { along, across } = f(x, z);
        if (Math.abs(along) <= e.length / 2 + 250 && Math.abs(across) <= e.width / 2 + 250) {
          height[j * span + i] = -12;
          surface[j * span + i] = 255;
        }
      }
    }
  }
  const dir = path.join(dataDir, 'tworld', 'HD', zone.id);
  fs.mkdirSync(dir, { recursive: true });
  for (let n = 1; n <= GRID * GRID; n++) {
    const col = (n - 1) % GRID, row = Math.floor((n - 1) / GRID), px = Buffer.alloc(N * N * 3);
    for (let y = 0; y < N; y++) for (let x = 0; x < N; x++) {
      const k = (row * (N - 1) + y) * span + col * (N - 1) + x;
      const v = Math.max(0, Math.min(65535, Math.round((height[k] + SEA) / VSIZE * 65535)));
      const o = (y * N + x) * 3;
      px[o] = v >> 8; px[o + 1] = v & 255; px[o + 2] = surface[k];
    }
    fs.writeFileSync(path.join(dir, `Terrain${String(n).padStart(2, '0')}.png`), encodePng(N, N, px, 3));
  }
}

function makePolarNoise() {
  const S = 65, P = 64, px = Buffer.alloc(S * S * 4);
  for (let y = 0; y < S; y++) for (let x = 0; x < S; x++) {
    // Periodic over 64 samples: the last row and column repeat the first.
    let s = 0, amp = 0.5, f = 4;
    for (let o = 0; o < 4; o++) { s += amp * valueNoise(x / P * f, y / P * f, f); amp *= 0.5; f *= 2; }
    const a = Math.max(0, Math.min(1, 0.5 + s)) * 0.06;
    const o = (y * S + x) * 4;
    px[o] = px[o + 1] = px[o + 2] = 255; px[o + 3] = Math.round(a * 255);
  }
  const dir = path.join(dataDir, 'tworld', 'textures');
  fs.mkdirSync(dir, { recursive: true });
  fs.writeFileSync(path.join(dir, 'polar_noise.png'), encodePng(S, S, px, 4));
}

const started = Date.now();
makePolarNoise();
for (const zone of ZONES) makeZone(zone);
console.log(`[${((Date.now() - started) / 1000).toFixed(1)} s] ${ZONES.length} high-detail zones and the polar relief written to ${dataDir}`);
