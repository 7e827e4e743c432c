// Generates the terrain height images (one 256 x 256 PNG per quadro of the Mercator world grid
// that holds land, plus the all-sea fallback "heightdata_0") and the 64 x 42 quadro settings image.
//
// Land and sea come from Natural Earth's 1:10m land polygons (npm world-atlas, public domain).
// No elevation model is at hand, so heights are made up plausibly: a smooth rise from the coast,
// raised ranges where the real mountain ranges are (the table below), fractal relief on top, and
// a sea floor that deepens away from the coast. Urban weight comes from the cities of the world
// database (data/tworld/data/cities) when that file exists.
//
// Channels: red = height / 9809.596 m with the sea at 1130 m; green = water (0 on land);
// blue = urban weight. Usage: node generate.js [outDir] [citiesFile]

'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { Worker, isMainThread, parentPort, workerData } = require('worker_threads');

const repo = path.resolve(__dirname, '..', '..');
const outDir = process.argv[2] || path.join(repo, 'data', 'tworld', 'heights');
const citiesFile = process.argv[3] || path.join(repo, 'data', 'tworld', 'data', 'cities');

// The world grid: 16384 x 10752 pixels in quadros of 256.
const W = 16384, H = 10752, Q = 256, QX = 64, QY = 42;
const PPR = 2607.5945, PPR_INV = 2607.594515054685, EQ = 5376;
const VSIZE = 9809.596, SEA = 1130;
const EARTH_KM = 6371;

const pxFromLon = lon => (lon + 180) / 360 * W;
function pyFromLat(lat) {
  const p = Math.max(-89.5, Math.min(89.5, lat)) * 0.017453292;
  return Math.log((1 + Math.sin(p)) / Math.cos(p)) * PPR + EQ;
}
const latFromPy = py => Math.asin(Math.tanh((py - EQ) / PPR_INV)) * 180 / Math.PI;
const lonFromPx = px => px / W * 360 - 180;
// Kilometres per pixel at a pixel row (Mercator pixels are square on the ground).
const kmPerPx = py => 2 * Math.PI * EARTH_KM * Math.cos(latFromPy(py) * Math.PI / 180) / W;

const started = Date.now();
const log = s => console.log(`[${((Date.now() - started) / 1000).toFixed(1)} s] ${s}`);

// ---------- Land polygons (TopoJSON arcs, delta-encoded and quantized) ----------
function loadRings() {
  const topo = require('world-atlas/land-10m.json');
  const [sx, sy] = topo.transform.scale, [tx, ty] = topo.transform.translate;
  const arcs = topo.arcs.map(arc => {
    let x = 0, y = 0;
    const pts = new Float64Array(arc.length * 2);
    arc.forEach(([dx, dy], i) => {
      x += dx; y += dy;
      pts[i * 2] = pxFromLon(x * sx + tx);
      pts[i * 2 + 1] = pyFromLat(y * sy + ty);
    });
    return pts;
  });
  const rings = [];
  const addRing = ids => {
    const pts = [];
    for (const id of ids) {
      const a = arcs[id < 0 ? ~id : id];
      const n = a.length / 2;
      for (let k = 0; k < n; k++) {
        const i = id < 0 ? n - 1 - k : k;
        if (k === 0 && pts.length) continue;  // shared with the previous arc's last point
        pts.push(a[i * 2], a[i * 2 + 1]);
      }
    }
    // A ring that crosses the date line jumps by a world width: unwrap it so its edges stay short,
    // and draw it a second time one world over so both halves land in the grid. A ring round a pole
    // (Antarctica) does not close when unwrapped; its jump lies south of the grid, so it stays.
    const un = pts.slice();
    let shift = 0, crossed = false;
    for (let i = 2; i < un.length; i += 2) {
      const d = pts[i] - pts[i - 2];
      if (d > W / 2) { shift -= W; crossed = true; } else if (d < -W / 2) { shift += W; crossed = true; }
      un[i] = pts[i] + shift;
    }
    const closing = pts[0] - pts[pts.length - 2];
    const closes = Math.abs(closing) > W / 2 ? shift + Math.sign(closing) * -W === 0 : shift === 0;
    if (!crossed || !closes) { rings.push(Float64Array.from(pts)); return; }
    const a = Float64Array.from(un);
    let minX = Infinity;
    for (let i = 0; i < a.length; i += 2) minX = Math.min(minX, a[i]);
    const b = Float64Array.from(un);
    for (let i = 0; i < b.length; i += 2) b[i] += minX < 0 ? W : -W;
    rings.push(a, b);
  };
  for (const g of topo.objects.land.geometries) {
    const polys = g.type === 'Polygon' ? [g.arcs] : g.arcs;
    for (const poly of polys) for (const ring of poly) addRing(ring);
  }
  return rings;
}

// Even-odd scanline fill at pixel centres into a byte mask (1 = land), band by band.
function rasterize(rings) {
  const mask = new Uint8Array(new SharedArrayBuffer(W * H));
  const BAND = 256;
  const bands = Array.from({ length: H / BAND }, () => []);
  for (const r of rings) {
    const n = r.length / 2;
    for (let i = 0; i < n; i++) {
      const j = (i + 1) % n;
      const x0 = r[i * 2], y0 = r[i * 2 + 1], x1 = r[j * 2], y1 = r[j * 2 + 1];
      if (y0 === y1) continue;
      const lo = Math.max(0, Math.floor(Math.min(y0, y1) / BAND));
      const hi = Math.min(bands.length - 1, Math.floor(Math.max(y0, y1) / BAND));
      for (let b = lo; b <= hi; b++) bands[b].push(x0, y0, x1, y1);
    }
  }
  const xs = new Float64Array(1 << 16);
  bands.forEach((edges, b) => {
    for (let y = b * BAND; y < (b + 1) * BAND; y++) {
      const cy = y + 0.5;
      let n = 0;
      for (let e = 0; e < edges.length; e += 4) {
        const y0 = edges[e + 1], y1 = edges[e + 3];
        if ((y0 <= cy) !== (y1 <= cy)) {
          const x0 = edges[e], x1 = edges[e + 2];
          xs[n++] = x0 + (cy - y0) / (y1 - y0) * (x1 - x0);
        }
      }
      const row = xs.subarray(0, n).sort();
      for (let k = 0; k + 1 < n; k += 2) {
        const a = Math.max(0, Math.ceil(row[k] - 0.5)), z = Math.min(W - 1, Math.floor(row[k + 1] - 0.5));
        if (z >= a) mask.fill(1, y * W + a, y * W + z + 1);
      }
    }
  });
  return mask;
}

// ---------- Distance to the coast on a coarse grid (exact squared Euclidean transform) ----------
const C = 4, CW = W / C, CH = H / C;
function coarseLand(mask) {
  const land = new Uint8Array(CW * CH);
  for (let cy = 0; cy < CH; cy++)
    for (let cx = 0; cx < CW; cx++) {
      let s = 0;
      for (let y = 0; y < C; y++) {
        const o = (cy * C + y) * W + cx * C;
        for (let x = 0; x < C; x++) s += mask[o + x];
      }
      land[cy * CW + cx] = s * 2 >= C * C ? 1 : 0;
    }
  return land;
}

function edt1d(f, n, d, v, z) {
  let k = 0;
  v[0] = 0; z[0] = -Infinity; z[1] = Infinity;
  for (let q = 1; q < n; q++) {
    let s;
    for (;;) {
      const p = v[k];
      s = ((f[q] + q * q) - (f[p] + p * p)) / (2 * q - 2 * p);
      if (s <= z[k] && k > 0) k--; else break;
    }
    if (s <= z[k]) { v[0] = q; z[0] = -Infinity; z[1] = Infinity; k = 0; continue; }
    k++; v[k] = q; z[k] = s; z[k + 1] = Infinity;
  }
  k = 0;
  for (let q = 0; q < n; q++) {
    while (z[k + 1] < q) k++;
    const p = v[k];
    d[q] = (q - p) * (q - p) + f[p];
  }
}

// Distance in coarse cells from every cell where `inside(cell)` holds to the nearest other cell.
function distance(land, wantLand) {
  const BIG = 1e12;
  const g = new Float64Array(CW * CH);
  for (let i = 0; i < g.length; i++) g[i] = (land[i] === 1) === wantLand ? BIG : 0;
  const n = Math.max(CW, CH);
  const f = new Float64Array(n), d = new Float64Array(n), v = new Int32Array(n), z = new Float64Array(n + 1);
  for (let x = 0; x < CW; x++) {
    for (let y = 0; y < CH; y++) f[y] = g[y * CW + x];
    edt1d(f, CH, d, v, z);
    for (let y = 0; y < CH; y++) g[y * CW + x] = d[y];
  }
  const out = new Float32Array(new SharedArrayBuffer(CW * CH * 4));
  for (let y = 0; y < CH; y++) {
    for (let x = 0; x < CW; x++) f[x] = g[y * CW + x];
    edt1d(f, CW, d, v, z);
    for (let x = 0; x < CW; x++) out[y * CW + x] = Math.sqrt(Math.min(d[x], 4e8));
  }
  return out;
}

// Bilinear read of a coarse field at a full-resolution pixel centre; result in full pixels.
function coarseAt(field, px, py) {
  const fx = (px + 0.5) / C - 0.5, fy = (py + 0.5) / C - 0.5;
  const x0 = Math.max(0, Math.min(CW - 2, Math.floor(fx))), y0 = Math.max(0, Math.min(CH - 2, Math.floor(fy)));
  const tx = Math.max(0, Math.min(1, fx - x0)), ty = Math.max(0, Math.min(1, fy - y0));
  const i = y0 * CW + x0;
  const a = field[i] + (field[i + 1] - field[i]) * tx;
  const b = field[i + CW] + (field[i + CW + 1] - field[i + CW]) * tx;
  return (a + (b - a) * ty) * C;
}

// ---------- Fractal relief: value noise over world pixels, the same on every run ----------
const PERM = new Uint8Array(512);
{
  let s = 1234567;
  const p = Array.from({ length: 256 }, (_, i) => i);
  for (let i = 255; i > 0; i--) {
    s = (s * 1103515245 + 12345) >>> 0;
    const j = s % (i + 1);
    [p[i], p[j]] = [p[j], p[i]];
  }
  for (let i = 0; i < 512; i++) PERM[i] = p[i & 255];
}
const lattice = (x, y) => PERM[(PERM[x & 255] + y) & 511] / 127.5 - 1;
function valueNoise(x, y) {
  const x0 = Math.floor(x), y0 = Math.floor(y);
  let tx = x - x0, ty = y - y0;
  tx = tx * tx * (3 - 2 * tx); ty = ty * ty * (3 - 2 * ty);
  const a = lattice(x0, y0), b = lattice(x0 + 1, y0), c = lattice(x0, y0 + 1), d = lattice(x0 + 1, y0 + 1);
  return a + (b - a) * tx + (c - a) * ty + (a - b - c + d) * tx * ty;
}
// Roughly -1..1, wavelengths from 48 pixels down to 3.
function fbm(px, py) {
  let sum = 0, amp = 0.5, f = 1 / 48;
  for (let o = 0; o < 5; o++) {
    sum += amp * valueNoise(px * f + o * 17.3, py * f - o * 9.1);
    amp *= 0.5; f *= 2.03;
  }
  return sum / 0.97;
}

// ---------- Mountain ranges: polylines (lon, lat) with crest height (m) and half-width (km) ----------
const RANGES = [
  { name: 'Alps', h: 2600, w: 55, pts: [[5.8, 44.3], [6.9, 45.9], [8.5, 46.4], [10.5, 46.6], [12.5, 46.9], [14.5, 47.2], [15.8, 47.6]] },
  { name: 'Apennines', h: 1500, w: 32, pts: [[8.6, 44.4], [9.9, 44.35], [11.2, 44.0], [12.6, 43.2], [13.6, 42.4], [14.5, 41.6], [15.4, 40.7], [16.0, 39.9], [16.2, 38.9], [15.9, 38.2]] },
  { name: 'Etna', h: 2900, w: 14, pts: [[14.99, 37.75]] },
  { name: 'Sicily hills', h: 900, w: 30, pts: [[13.0, 37.7], [14.2, 37.8], [14.8, 37.95]] },
  { name: 'Sardinia', h: 900, w: 30, pts: [[9.3, 40.9], [9.2, 39.8]] },
  { name: 'Corsica', h: 1500, w: 18, pts: [[9.0, 42.6], [9.1, 41.8]] },
  { name: 'Dinarides', h: 1400, w: 60, pts: [[15.0, 45.5], [17.5, 43.6], [19.5, 42.3], [20.6, 40.5], [21.5, 39.0], [22.2, 37.5]] },
  { name: 'Pyrenees', h: 2000, w: 35, pts: [[-1.6, 43.1], [0.5, 42.7], [2.8, 42.5]] },
  { name: 'Iberian Meseta', h: 700, w: 220, pts: [[-4.5, 40.2]] },
  { name: 'Sierra Nevada (Spain)', h: 1800, w: 35, pts: [[-5.0, 36.9], [-2.8, 37.1]] },
  { name: 'Massif Central', h: 900, w: 80, pts: [[2.8, 45.3]] },
  { name: 'Carpathians', h: 1500, w: 55, pts: [[17.5, 48.8], [20.5, 49.3], [24.5, 47.8], [25.8, 45.8], [22.5, 45.2]] },
  { name: 'Balkans', h: 1400, w: 50, pts: [[22.6, 43.2], [26.0, 42.8], [23.5, 41.8]] },
  { name: 'Scandinavian Mountains', h: 1500, w: 80, pts: [[6.5, 59.0], [9.0, 62.0], [13.0, 64.5], [17.0, 67.5], [20.0, 69.2]] },
  { name: 'Scottish Highlands', h: 800, w: 50, pts: [[-5.0, 56.8], [-4.0, 57.3]] },
  { name: 'Caucasus', h: 3200, w: 50, pts: [[39.5, 43.6], [43.5, 42.8], [47.5, 41.3]] },
  { name: 'Anatolia', h: 1300, w: 260, pts: [[34.0, 39.0], [40.0, 39.3]] },
  { name: 'Taurus', h: 2200, w: 45, pts: [[29.5, 36.8], [33.0, 36.9], [36.5, 37.8], [41.0, 38.3]] },
  { name: 'Zagros', h: 2500, w: 80, pts: [[45.5, 36.5], [48.0, 33.5], [52.0, 30.0], [56.5, 27.5]] },
  { name: 'Iranian Plateau', h: 1200, w: 350, pts: [[55.0, 32.5]] },
  { name: 'Elburz', h: 2800, w: 40, pts: [[48.5, 36.7], [52.0, 36.0], [56.0, 37.0]] },
  { name: 'Hindu Kush', h: 4000, w: 100, pts: [[66.0, 34.5], [70.0, 35.8], [74.0, 36.5]] },
  { name: 'Pamir and Tian Shan', h: 4000, w: 120, pts: [[72.5, 38.5], [76.0, 41.0], [82.0, 42.5], [88.0, 43.0]] },
  { name: 'Himalaya', h: 5500, w: 110, pts: [[73.5, 34.8], [78.0, 31.5], [82.0, 29.5], [86.5, 28.0], [91.0, 27.8], [95.0, 29.0]] },
  { name: 'Tibetan Plateau', h: 4600, w: 480, pts: [[84.0, 33.0], [92.0, 33.5]] },
  { name: 'Altai', h: 2800, w: 90, pts: [[86.0, 50.0], [90.0, 49.0], [97.0, 47.0]] },
  { name: 'Mongolian Plateau', h: 1400, w: 450, pts: [[104.0, 46.0]] },
  { name: 'Hengduan and Yunnan', h: 3000, w: 180, pts: [[99.5, 29.0], [101.0, 26.0]] },
  { name: 'Japanese Alps', h: 2200, w: 45, pts: [[131.0, 33.0], [135.5, 34.9], [137.7, 36.2], [140.0, 38.5], [141.0, 41.0], [143.0, 43.5]] },
  { name: 'Taiwan', h: 2500, w: 30, pts: [[121.0, 24.8], [120.9, 22.7]] },
  { name: 'Korean ridge', h: 1200, w: 50, pts: [[127.5, 41.5], [128.5, 38.0], [128.5, 36.0]] },
  { name: 'Western Ghats', h: 1200, w: 50, pts: [[73.5, 20.5], [74.5, 15.0], [76.5, 10.0]] },
  { name: 'Deccan', h: 600, w: 400, pts: [[77.5, 18.0]] },
  { name: 'Urals', h: 1000, w: 60, pts: [[59.0, 52.0], [59.5, 57.0], [60.0, 62.0], [61.5, 66.5]] },
  { name: 'Verkhoyansk', h: 1600, w: 120, pts: [[128.0, 68.0], [135.0, 64.0], [145.0, 62.5]] },
  { name: 'Kamchatka', h: 2200, w: 60, pts: [[158.5, 52.8], [160.5, 56.5]] },
  { name: 'Arabian escarpment', h: 2000, w: 70, pts: [[36.0, 28.5], [40.0, 22.0], [43.5, 15.5], [44.5, 13.5]] },
  { name: 'Ethiopian Highlands', h: 2600, w: 250, pts: [[38.5, 10.0]] },
  { name: 'East African Rift', h: 1800, w: 220, pts: [[36.5, 1.0], [36.0, -3.5], [34.0, -9.0]] },
  { name: 'Kilimanjaro', h: 4200, w: 25, pts: [[37.35, -3.07]] },
  { name: 'Atlas', h: 2600, w: 60, pts: [[-9.0, 30.8], [-5.5, 32.3], [-2.0, 33.5], [2.0, 34.8], [6.0, 35.6], [9.0, 36.0]] },
  { name: 'Ahaggar and Tibesti', h: 1600, w: 200, pts: [[5.5, 23.5], [18.5, 21.0]] },
  { name: 'Drakensberg', h: 2400, w: 70, pts: [[27.0, -31.5], [29.5, -29.0], [30.5, -26.0]] },
  { name: 'Southern African Plateau', h: 1200, w: 600, pts: [[24.0, -25.0]] },
  { name: 'Madagascar', h: 1500, w: 70, pts: [[49.5, -14.0], [47.5, -19.0], [46.5, -24.0]] },
  { name: 'Cameroon line', h: 2000, w: 60, pts: [[9.2, 4.2], [11.5, 6.5]] },
  { name: 'Rocky Mountains', h: 2800, w: 180, pts: [[-106.0, 33.0], [-106.5, 38.5], [-110.0, 43.5], [-114.0, 47.5], [-118.0, 52.0], [-124.0, 56.5], [-130.0, 61.0]] },
  { name: 'Colorado Plateau', h: 1700, w: 300, pts: [[-110.5, 37.0]] },
  { name: 'Great Plains rise', h: 700, w: 500, pts: [[-101.0, 40.0], [-104.0, 50.0]] },
  { name: 'Sierra Nevada and Cascades', h: 2400, w: 55, pts: [[-118.0, 35.5], [-119.5, 37.8], [-121.5, 41.0], [-121.8, 44.5], [-121.5, 48.5]] },
  { name: 'Coast Mountains', h: 2000, w: 60, pts: [[-123.0, 50.0], [-128.0, 54.0], [-133.0, 58.0], [-140.0, 60.5]] },
  { name: 'Alaska Range', h: 2800, w: 70, pts: [[-145.0, 62.5], [-151.0, 63.0], [-154.0, 61.5]] },
  { name: 'Sierra Madre', h: 2200, w: 120, pts: [[-108.0, 29.0], [-104.0, 24.0], [-101.0, 20.0], [-97.0, 17.5], [-93.0, 16.0], [-90.0, 15.0]] },
  { name: 'Appalachians', h: 900, w: 90, pts: [[-85.5, 34.0], [-81.0, 37.0], [-77.5, 40.0], [-74.5, 42.5], [-71.5, 44.5], [-68.5, 46.5]] },
  { name: 'Andes', h: 4200, w: 130, pts: [[-73.5, 10.5], [-76.5, 5.0], [-78.5, 0.0], [-79.0, -5.0], [-76.5, -10.5], [-72.5, -15.0], [-68.5, -18.5], [-68.0, -23.0], [-69.5, -28.0], [-70.0, -33.0], [-71.0, -38.0], [-71.8, -43.0], [-73.0, -48.0], [-73.0, -52.0]] },
  { name: 'Altiplano', h: 3900, w: 150, pts: [[-68.5, -16.5], [-67.5, -21.0]] },
  { name: 'Brazilian Highlands', h: 900, w: 450, pts: [[-46.0, -17.0]] },
  { name: 'Guiana Highlands', h: 1000, w: 250, pts: [[-62.0, 5.0]] },
  { name: 'Great Dividing Range', h: 1100, w: 90, pts: [[145.5, -16.5], [147.0, -22.0], [150.5, -28.0], [149.5, -33.0], [148.3, -36.4], [146.5, -37.5]] },
  { name: 'Southern Alps', h: 2300, w: 45, pts: [[167.0, -46.0], [170.5, -43.5], [173.0, -41.5]] },
  { name: 'North Island', h: 1300, w: 60, pts: [[175.6, -39.3], [176.5, -38.0]] },
  { name: 'New Guinea', h: 3200, w: 90, pts: [[135.0, -3.5], [140.0, -4.5], [144.0, -5.8], [147.0, -7.5]] },
  { name: 'Borneo', h: 1500, w: 120, pts: [[113.5, 1.0], [116.5, 5.0]] },
  { name: 'Sumatra', h: 1800, w: 50, pts: [[95.5, 4.5], [99.0, 1.0], [102.0, -2.5], [104.5, -5.0]] },
  { name: 'Java', h: 1800, w: 30, pts: [[106.0, -6.8], [110.0, -7.4], [114.0, -8.0]] },
  { name: 'Luzon', h: 1600, w: 45, pts: [[121.0, 17.5], [121.2, 15.5]] },
  { name: 'Iceland', h: 1100, w: 90, pts: [[-18.5, 64.8]] },
  { name: 'Greenland ice', h: 2800, w: 450, pts: [[-40.0, 72.0], [-42.0, 66.0]] },
  { name: 'Antarctic ice', h: 2400, w: 900, pts: [[0.0, -80.0], [90.0, -80.0], [180.0, -80.0], [-90.0, -80.0]] },
];

function prepareRanges() {
  for (const r of RANGES) {
    r.px = r.pts.map(([lon, lat]) => [pxFromLon(lon), pyFromLat(lat)]);
    const k = kmPerPx(r.px[0][1]);
    r.wpx = r.w / k;  // half-width in pixels near the range
    let x0 = Infinity, x1 = -Infinity, y0 = Infinity, y1 = -Infinity;
    for (const [x, y] of r.px) { x0 = Math.min(x0, x); x1 = Math.max(x1, x); y0 = Math.min(y0, y); y1 = Math.max(y1, y); }
    const m = r.wpx * 3;
    r.box = [x0 - m, y0 - m, x1 + m, y1 + m];
  }
}

function distToPolyline(px, py, pts) {
  let best = Infinity;
  if (pts.length === 1) return Math.hypot(px - pts[0][0], py - pts[0][1]);
  for (let i = 0; i + 1 < pts.length; i++) {
    const [ax, ay] = pts[i], [bx, by] = pts[i + 1];
    const dx = bx - ax, dy = by - ay;
    const t = Math.max(0, Math.min(1, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)));
    best = Math.min(best, Math.hypot(px - ax - t * dx, py - ay - t * dy));
  }
  return best;
}

// ---------- Cities ----------
function loadCities() {
  if (!fs.existsSync(citiesFile) && !fs.existsSync(citiesFile + '.txt')) {
    console.warn(`no cities file at ${citiesFile}: urban weight left at 0`);
    return [];
  }
  const text = fs.readFileSync(fs.existsSync(citiesFile) ? citiesFile : citiesFile + '.txt', 'utf8');
  const out = [];
  for (const line of text.split('\n')) {
    const f = line.trim().split(';');
    if (f.length < 5) continue;
    const lat = parseFloat(f[2]), lon = parseFloat(f[3]), pop = parseInt(f[4], 10);
    if (!isFinite(lat) || !isFinite(lon) || !(pop >= 20000)) continue;
    // The built-up radius grows with the square root of the population: about 6 km for a million.
    const px = pxFromLon(lon), py = pyFromLat(lat);
    out.push({ px, py, rpx: 2.0 * Math.sqrt(pop / 100000) / kmPerPx(py) });
  }
  return out;
}

// ---------- One quadro ----------
function buildQuadro(qx, qy, mask, dLand, dSea, cities) {
  const x0 = qx * Q, y0 = qy * Q;
  let land = 0;
  for (let y = 0; y < Q; y++) {
    const o = (y0 + y) * W + x0;
    for (let x = 0; x < Q; x++) land += mask[o + x];
  }
  if (land === 0) return { land: 0 };
  const ranges = RANGES.filter(r => r.box[2] >= x0 && r.box[0] <= x0 + Q && r.box[3] >= y0 && r.box[1] <= y0 + Q);
  const near = cities.filter(c => c.px + 3 * c.rpx >= x0 && c.px - 3 * c.rpx <= x0 + Q && c.py + 3 * c.rpx >= y0 && c.py - 3 * c.rpx <= y0 + Q);
  // The ranges are smooth: evaluate them every 4 pixels and interpolate.
  const S = 4, SN = Q / S + 1;
  const mountGrid = new Float32Array(SN * SN);
  if (ranges.length)
    for (let gy = 0; gy < SN; gy++)
      for (let gx = 0; gx < SN; gx++) {
        let m = 0;
        for (const r of ranges) {
          const s = distToPolyline(x0 + gx * S, y0 + gy * S, r.px) / r.wpx;
          if (s < 3) m = Math.max(m, r.h * Math.exp(-s * s));
        }
        // Crests rise and fall along a range instead of running as one even ridge.
        const vx = x0 + gx * S, vy = y0 + gy * S;
        mountGrid[gy * SN + gx] = m * (0.7 + 0.45 * valueNoise(vx / 36 + 91.7, vy / 36 - 12.3));
      }
  // Urban weight: each city paints only the pixels within three radii of it.
  const urbanGrid = new Float32Array(Q * Q);
  for (const c of near) {
    const r3 = 3 * c.rpx;
    const ya = Math.max(0, Math.floor(c.py - r3 - y0)), yb = Math.min(Q - 1, Math.ceil(c.py + r3 - y0));
    const xa = Math.max(0, Math.floor(c.px - r3 - x0)), xb = Math.min(Q - 1, Math.ceil(c.px + r3 - x0));
    for (let y = ya; y <= yb; y++)
      for (let x = xa; x <= xb; x++) {
        const s = Math.hypot(x0 + x + 0.5 - c.px, y0 + y + 0.5 - c.py) / c.rpx;
        if (s < 3) urbanGrid[y * Q + x] = Math.max(urbanGrid[y * Q + x], 0.85 * Math.exp(-s * s));
      }
  }
  const rgb = new Uint8Array(Q * Q * 3);
  for (let y = 0; y < Q; y++) {
    const py = y0 + y, km = kmPerPx(py);
    for (let x = 0; x < Q; x++) {
      const px = x0 + x, i = (y * Q + x) * 3;
      if (!mask[py * W + px]) {
        // Sea floor: 20 m at the coast, sloping to about 1000 m far out.
        const d = coarseAt(dSea, px, py) * km;
        const depth = 20 + 980 * (1 - Math.exp(-d / 80));
        rgb[i] = Math.max(0, Math.round((SEA - depth) / VSIZE * 255));
        rgb[i + 1] = 255;
        rgb[i + 2] = 0;
        continue;
      }
      const d = coarseAt(dLand, px, py) * km;
      const coast = Math.min(1, d / 12);           // ranges and relief fade out at the beach
      let alt = 25 + 380 * (1 - Math.exp(-d / 140));
      const gx = x / S | 0, gy = y / S | 0, tx = (x % S) / S, ty = (y % S) / S, g = gy * SN + gx;
      const ma = mountGrid[g] + (mountGrid[g + 1] - mountGrid[g]) * tx;
      const mb = mountGrid[g + SN] + (mountGrid[g + SN + 1] - mountGrid[g + SN]) * tx;
      const mount = ma + (mb - ma) * ty;
      const relief = fbm(px, py);
      // Ridged relief in the mountains: valleys cut into the raised ground.
      alt += mount * coast * coast * (0.75 + 0.5 * (1 - Math.abs(relief) * 2.2));
      alt += relief * (40 + 0.22 * alt) * coast;
      const urban = urbanGrid[y * Q + x];
      // Land never reads as sea: the 8-bit step is 38.5 m, so the lowest land value is 24 m up.
      rgb[i] = Math.max(30, Math.min(255, Math.round((SEA + Math.max(0, alt)) / VSIZE * 255)));
      rgb[i + 1] = 0;
      rgb[i + 2] = Math.round(urban * 255);
    }
  }
  return { land, rgb };
}

// ---------- PNG (RGB, 8 bits, rows top-down as the format has them; our rows grow north) ----------
const CRC = new Int32Array(256).map((_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c;
});
function crc32(buf) {
  let c = -1;
  for (let i = 0; i < buf.length; i++) c = CRC[(c ^ buf[i]) & 255] ^ (c >>> 8);
  return (c ^ -1) >>> 0;
}
function chunk(type, data) {
  const out = Buffer.alloc(12 + data.length);
  out.writeUInt32BE(data.length, 0);
  out.write(type, 4, 'ascii');
  data.copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
  return out;
}
function encodePng(w, h, rgb) {
  const stride = w * 3;
  const raw = Buffer.alloc((stride + 1) * h);
  for (let fy = 0; fy < h; fy++) {
    const y = h - 1 - fy;  // file row 0 is the northern row
    const o = fy * (stride + 1);
    raw[o] = 1;  // Sub filter: smooth heights compress well
    for (let k = 0; k < stride; k++) {
      const v = rgb[y * stride + k], left = k >= 3 ? rgb[y * stride + k - 3] : 0;
      raw[o + 1 + k] = (v - left) & 255;
    }
  }
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(w, 0); ihdr.writeUInt32BE(h, 4);
  ihdr[8] = 8; ihdr[9] = 2; ihdr[10] = 0; ihdr[11] = 0; ihdr[12] = 0;
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', ihdr),
    chunk('IDAT', zlib.deflateSync(raw, { level: 6 })), chunk('IEND', Buffer.alloc(0))]);
}

// ---------- Quadro settings: texture set (red) and area code (green) ----------
function inBox(lon, lat, [w, s, e, n]) { return lon >= w && lon < e && lat >= s && lat < n; }
function textureSet(lon, lat) {
  if (Math.abs(lat) > 60) return 2;  // arctic
  const deserts = [[-17, 15, 60, 33], [44, 12, 60, 30], [60, 24, 72, 38], [115, -32, 145, -18],
    [90, 38, 115, 48], [-118, 28, -104, 38], [-75, -28, -67, -15], [15, -30, 27, -18], [52, 36, 68, 46]];
  if (deserts.some(b => inBox(lon, lat, b))) return 1;
  if (inBox(lon, lat, [60, -10, 150, 45])) return 0;  // oriental
  const forests = [[-80, -12, -45, 8], [8, -8, 32, 6], [-170, 50, -55, 60], [25, 50, 180, 60], [-95, 40, -60, 50]];
  if (forests.some(b => inBox(lon, lat, b))) return 3;
  return 4;
}
function areaCode(lon, lat, landShare) {
  if (landShare < 0.15) {
    if (lat > 66) return 0;
    if (lat < -60) return 2;
    if ((lon >= 20 && lon < 120 && lat < 25) || (lon >= 40 && lon < 100 && lat < 30)) return 4;
    if (lon >= -70 && lon < 20) return 3;
    if (lon >= -100 && lon < -70 && lat > 8) return 3;  // Gulf of Mexico and the Caribbean
    return 1;
  }
  if (lat < -60) return 2;
  if (lat > 70) return 0;
  if (lon >= -170 && lon < -30) return 5;
  if (lon >= -25 && lon < 45 && lat >= 35) return 6;
  if (lon >= -20 && lon < 52 && lat >= -36 && lat < 37) return 9;
  if (lon >= 110 && lat < -10) return 8;
  return 7;
}

// A worker builds and writes the quadros of the rows it is given.
function work({ rows, mask, dLand, dSea, cities }) {
  prepareRanges();
  const land = {};
  let files = 0, bytes = 0;
  for (const qy of rows)
    for (let qx = 0; qx < QX; qx++) {
      const q = buildQuadro(qx, qy, mask, dLand, dSea, cities);
      land[`${qx},${qy}`] = q.land;
      if (!q.rgb) continue;
      const png = encodePng(Q, Q, q.rgb);
      const name = `heightdata_${String(qx).padStart(2, '0')}_${String(qy).padStart(2, '0')}.png`;
      fs.writeFileSync(path.join(outDir, name), png);
      files++; bytes += png.length;
    }
  return { land, files, bytes };
}

async function main() {
  fs.mkdirSync(outDir, { recursive: true });
  const rings = loadRings();
  log(`${rings.length} land rings`);
  const mask = rasterize(rings);
  log('land mask rasterised');
  const coarse = coarseLand(mask);
  const dLand = distance(coarse, true), dSea = distance(coarse, false);
  log('coast distances done');
  const cities = loadCities();
  log(`${cities.length} cities`);

  for (const f of fs.readdirSync(outDir)) if (/^heightdata_.*\.png$/.test(f)) fs.unlinkSync(path.join(outDir, f));
  const n = Math.max(1, Math.min(4, os.cpus().length));
  const jobs = Array.from({ length: n }, (_, k) => {
    const rows = [];
    for (let qy = k; qy < QY; qy += n) rows.push(qy);
    return new Promise((resolve, reject) => {
      const w = new Worker(__filename, { workerData: { rows, mask, dLand, dSea, cities }, argv: process.argv.slice(2) });
      w.once('message', resolve);
      w.once('error', reject);
    });
  });
  const results = await Promise.all(jobs);
  const land = Object.assign({}, ...results.map(r => r.land));
  const files = results.reduce((a, r) => a + r.files, 0), bytes = results.reduce((a, r) => a + r.bytes, 0);

  const settings = new Uint8Array(QX * QY * 3);
  for (let qy = 0; qy < QY; qy++)
    for (let qx = 0; qx < QX; qx++) {
      const lon = lonFromPx(qx * Q + 128), lat = latFromPy(qy * Q + 128);
      const i = (qy * QX + qx) * 3;
      settings[i] = textureSet(lon, lat);
      settings[i + 1] = areaCode(lon, lat, land[`${qx},${qy}`] / (Q * Q));
    }
  // The fallback for every quadro without land: open sea about 1000 m deep.
  const sea = new Uint8Array(Q * Q * 3);
  for (let i = 0; i < Q * Q; i++) { sea[i * 3] = Math.round((SEA - 1000) / VSIZE * 255); sea[i * 3 + 1] = 255; }
  fs.writeFileSync(path.join(outDir, 'heightdata_0.png'), encodePng(Q, Q, sea));
  fs.writeFileSync(path.join(outDir, 'settings.png'), encodePng(QX, QY, settings));
  log(`${files} height images, ${(bytes / 1048576).toFixed(1)} MB, written to ${outDir}`);
}

// Small tiling ground textures of our own, one per name the terrain tiles load: a base colour with
// value-noise mottling that repeats across the 64-pixel edge.
const TEXTURES = {
  europe: [96, 128, 64], europe_forest: [52, 84, 40], europe_city: [128, 122, 112],
  forest_forest: [38, 66, 32], forest_city: [118, 112, 104],
  oriental: [128, 132, 80], oriental_forest: [60, 92, 48], oriental_city: [140, 128, 110],
  desert: [200, 170, 120], desert_forest: [150, 140, 90], desert_city: [176, 160, 132],
  artic: [230, 234, 240], artic_forest: [120, 140, 130], artic_city: [180, 180, 184],
  peak: [130, 124, 118], water: [40, 80, 110],
};
function writeTextures(dir) {
  fs.mkdirSync(dir, { recursive: true });
  const N = 64;
  for (const [name, [r, g, b]] of Object.entries(TEXTURES)) {
    const px = new Uint8Array(N * N * 3);
    for (let y = 0; y < N; y++)
      for (let x = 0; x < N; x++) {
        // Periodic noise: sample on a torus so the texture tiles without seams.
        const a = x / N * 2 * Math.PI, c = y / N * 2 * Math.PI;
        const n = valueNoise(8 + 3 * Math.cos(a), 8 + 3 * Math.sin(a)) * 0.5 + valueNoise(20 + 3 * Math.cos(c), 20 + 3 * Math.sin(c)) * 0.5;
        const k = 1 + 0.18 * n;
        const i = (y * N + x) * 3;
        px[i] = Math.min(255, r * k); px[i + 1] = Math.min(255, g * k); px[i + 2] = Math.min(255, b * k);
      }
    fs.writeFileSync(path.join(dir, name + '.png'), encodePng(N, N, px));
  }
}

if (isMainThread) {
  writeTextures(path.join(outDir, '..', 'textures'));
  main().catch(e => { console.error(e); process.exit(1); });
} else {
  parentPort.postMessage(work(workerData));
}
