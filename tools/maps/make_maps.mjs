// Derives the region-map geometry in data/maps/ from the es-atlas boundaries
// (IGN data, CC-BY 4.0). Run once by hand, the output is committed:
//   npm install es-atlas topojson-client d3-geo   (in a scratch folder)
//   node tools/maps/make_maps.mjs <scratch>/node_modules data/maps
// Coordinates are written in pixels of the installed bitmap (0,0 = top-left
// corner of the picture, pixel (x,y) covers [x,x+1) x [y,y+1)).
import { createRequire } from 'module';
import fs from 'fs';
import path from 'path';

const [modules, outDir] = process.argv.slice(2);
const require = createRequire(path.resolve(modules) + '/');
const topo = require('topojson-client');
const atlas = require('es-atlas/es/municipalities.json');

// ---- small geometry helpers -------------------------------------------------
function rings(geom) {
  if (!geom) return [];
  if (geom.type === 'Polygon') return geom.coordinates;
  if (geom.type === 'MultiPolygon') return geom.coordinates.flat();
  return [];
}
function area(r) { let a = 0; for (let i = 0, j = r.length - 1; i < r.length; j = i++) a += (r[j][0] + r[i][0]) * (r[j][1] - r[i][1]); return Math.abs(a / 2); }
function inside(p, rs) {
  let c = false;
  for (const r of rs) for (let i = 0, j = r.length - 1; i < r.length; j = i++) {
    const [xi, yi] = r[i], [xj, yj] = r[j];
    if ((yi > p[1]) !== (yj > p[1]) && p[0] < (xj - xi) * (p[1] - yi) / (yj - yi) + xi) c = !c;
  }
  return c;
}
function segDist(p, a, b) {
  const dx = b[0] - a[0], dy = b[1] - a[1]; const l = dx * dx + dy * dy;
  let t = l ? ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / l : 0; t = Math.max(0, Math.min(1, t));
  return Math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy);
}
function margin(p, rs) {
  let d = Infinity;
  for (const r of rs) for (let i = 0, j = r.length - 1; i < r.length; j = i++) d = Math.min(d, segDist(p, r[j], r[i]));
  return inside(p, rs) ? d : -d;
}
function simplify(r, tol) {            // Douglas-Peucker on a closed ring
  if (r.length < 5) return r;
  const keep = new Uint8Array(r.length); keep[0] = keep[r.length - 1] = 1;
  const stack = [[0, r.length - 1]];
  while (stack.length) {
    const [a, b] = stack.pop(); let best = -1, bi = -1;
    for (let i = a + 1; i < b; i++) { const d = segDist(r[i], r[a], r[b]); if (d > best) { best = d; bi = i; } }
    if (best > tol) { keep[bi] = 1; stack.push([a, bi], [bi, b]); }
  }
  return r.filter((_, i) => keep[i]);
}
const proj = (rs, f) => rs.map(r => r.map(f));
function writeRings(out, rs, tol, minArea) {
  for (const r of rs) {
    const s = simplify(r, tol);
    if (s.length < 4 || area(s) < minArea) continue;
    const pts = s.slice(0, -1).map(p => p[0].toFixed(1) + ',' + p[1].toFixed(1));
    out.push('ring ' + pts.join(' '));
  }
}
function centroid(rs) {          // area-weighted centroid of the largest ring
  let best = rs[0]; for (const r of rs) if (area(r) > area(best)) best = r;
  let cx = 0, cy = 0, a = 0;
  for (let i = 0, j = best.length - 1; i < best.length; j = i++) {
    const f = best[j][0] * best[i][1] - best[i][0] * best[j][1];
    cx += (best[j][0] + best[i][0]) * f; cy += (best[j][1] + best[i][1]) * f; a += f;
  }
  return [cx / (3 * a), cy / (3 * a)];
}

const regions = topo.feature(atlas, atlas.objects.autonomous_regions).features;
const munis = atlas.objects.municipalities.geometries;

// ---- Spain by community (281 x 196) -----------------------------------------
// INE code of the autonomous community -> the guide's community number.
const ineToGuide = { '01': 1, '02': 2, '03': 3, '04': 4, '05': 5, '06': 6, '08': 7, '07': 8, '09': 9,
  '11': 10, '12': 11, '17': 12, '13': 13, '14': 14, '15': 15, '10': 16, '16': 17 };
const names = {};
const star = [null, [102, 141], [156, 73], [82, 41], [221, 100], [204, 162], [111, 42], [128, 108], [100, 68],
  [188, 64], [77, 111], [58, 49], [131, 60], [114, 89], [148, 133], [143, 52], [160, 107], [130, 47], [83, 171], [136, 174]];
const geo = {};
for (const f of regions) { const g = ineToGuide[f.id]; if (g) { geo[g] = rings(f.geometry); names[g] = f.properties.name; } }

// Mainland and Balearics: x = x0 + sx * lon, y = y0 - sy * lat, fitted so that
// every star point lies inside its community with the widest possible margin.
function spainMargin(p) {
  let m = Infinity;
  for (let k = 1; k <= 17; k++) {
    if (k === 5) continue;
    const rs = proj(geo[k], q => [p.x0 + p.sx * q[0], p.y0 - p.sy * q[1]]);
    m = Math.min(m, margin([star[k][0] + 0.5, star[k][1] + 0.5], rs));
  }
  // keep the mainland and the islands inside the picture
  const west = p.x0 + p.sx * -9.35, east = p.x0 + p.sx * 4.35, north = p.y0 - p.sy * 43.8, south = p.y0 - p.sy * 36.0;
  if (west < 2 || east > 278 || north < 2 || south > 168) return -1e9;
  return m;
}
let best = { sx: 13.8, sy: 16.7, x0: 114 + 13.8 * 3.7, y0: 89 + 16.7 * 40.4 };
let bestM = spainMargin(best);
let seed = 12345; const rnd = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648;
for (let it = 0; it < 6000; it++) {
  const s = it < 3000 ? 1 : 0.3;
  const c = { sx: best.sx + (rnd() - 0.5) * 0.6 * s, sy: best.sy + (rnd() - 0.5) * 0.6 * s,
              x0: best.x0 + (rnd() - 0.5) * 4 * s, y0: best.y0 + (rnd() - 0.5) * 4 * s };
  const m = spainMargin(c); if (m > bestM) { bestM = m; best = c; }
}
console.error('spain projection', best, 'least star margin', bestM.toFixed(2));
const P = q => [best.x0 + best.sx * q[0], best.y0 - best.sy * q[1]];

// Canary Islands in an inset, drawn 1.4 times larger than the mainland so the
// islands are big enough to point at, shifted so that the star falls on land.
const CANARY_SCALE = 1.4;
let can = { dx: 0, dy: 0 }, canM = -Infinity;
{
  const base = proj(geo[5], q => { const p = P(q); return [p[0] * CANARY_SCALE, p[1] * CANARY_SCALE]; });
  for (let dx = -100; dx <= 400; dx += 0.5) for (let dy = -400; dy <= -100; dy += 0.5) {
    const rs = base.map(r => r.map(q => [q[0] + dx, q[1] + dy]));
    const xs = rs.flat().map(q => q[0]), ys = rs.flat().map(q => q[1]);
    if (Math.min(...xs) < 176 || Math.max(...xs) > 274 || Math.min(...ys) < 126 || Math.max(...ys) > 192) continue;
    const m = margin([star[5][0] + 0.5, star[5][1] + 0.5], rs); if (m > canM) { canM = m; can = { dx, dy }; }
  }
  console.error('canary shift', can, 'margin', canM.toFixed(2));
}
{
  const out = ['# Spain by autonomous community, derived from es-atlas (IGN, CC-BY 4.0) by tools/maps/make_maps.mjs',
    `# projection: x = ${best.x0.toFixed(3)} + ${best.sx.toFixed(4)} * lon, y = ${best.y0.toFixed(3)} - ${best.sy.toFixed(4)} * lat; Canary Islands scaled by ${CANARY_SCALE} and shifted by (${can.dx}, ${can.dy})`,
    'size 281 196'];
  const canRings = proj(geo[5], P).map(r => r.map(q => [q[0] * CANARY_SCALE + can.dx, q[1] * CANARY_SCALE + can.dy]));
  const xs = canRings.flat().map(q => q[0]), ys = canRings.flat().map(q => q[1]);
  out.push(`frame ${Math.floor(Math.min(...xs)) - 3} ${Math.floor(Math.min(...ys)) - 3} ${Math.ceil(Math.max(...xs) - Math.min(...xs)) + 6} ${Math.ceil(Math.max(...ys) - Math.min(...ys)) + 6}`);
  for (let k = 1; k <= 17; k++) {
    out.push(`region ${k} ${names[k]}`);
    writeRings(out, k === 5 ? canRings : proj(geo[k], P), 0.3, 0.8);
  }
  out.push('disc 18 83 171 3 Ceuta', 'disc 19 136 174 3 Melilla');
  fs.writeFileSync(path.join(outDir, 'spain.txt'), out.join('\n') + '\n');
}

// ---- sub-maps: municipalities grouped into regions by the nearest seat -------
function subMap(file, title, provinces, seats, W, H, cityCode) {
  const ms = munis.filter(m => provinces.includes(m.id.slice(0, 2)));
  const feats = ms.map(m => ({ id: m.id, rs: rings(topo.feature(atlas, m).geometry) }));
  const all = feats.flatMap(f => f.rs);
  const lons = all.flat().map(q => q[0]), lats = all.flat().map(q => q[1]);
  const lat0 = (Math.min(...lats) + Math.max(...lats)) / 2, k = Math.cos(lat0 * Math.PI / 180);
  const wDeg = (Math.max(...lons) - Math.min(...lons)) * k, hDeg = Math.max(...lats) - Math.min(...lats);
  const s = Math.min((W - 12) / wDeg, (H - 12) / hDeg);
  const ox = (W - wDeg * s) / 2, oy = (H - hDeg * s) / 2;
  const Q = q => [ox + (q[0] - Math.min(...lons)) * k * s, oy + (Math.max(...lats) - q[1]) * s];
  const minLon = Math.min(...lons), maxLat = Math.max(...lats);
  const Qf = q => [ox + (q[0] - minLon) * k * s, oy + (maxLat - q[1]) * s];
  const groups = {};
  for (const f of feats) {
    if (cityCode && f.id === cityCode.id) continue;
    const c = centroid(f.rs); const prov = f.id.slice(0, 2);
    let bi = -1, bd = Infinity;
    for (const st of seats) {
      if (st.city || (st.prov && !st.prov.includes(prov))) continue;
      const d = Math.hypot((c[0] - st.lon) * k, c[1] - st.lat); if (d < bd) { bd = d; bi = st.code; }
    }
    (groups[bi] ||= []).push(f.id);
  }
  const out = [`# ${title}, derived from es-atlas (IGN, CC-BY 4.0) by tools/maps/make_maps.mjs.`,
    '# Region borders are approximate: every municipality joins the region of the nearest seat.', `size ${W} ${H}`];
  for (const st of seats) {
    if (st.city) continue;
    const ids = groups[st.code] || [];
    if (!ids.length) console.error('region without municipality', file, st.code, st.name);
    const merged = topo.merge(atlas, munis.filter(m => ids.includes(m.id)));
    out.push(`region ${st.code} ${st.name}`);
    writeRings(out, proj(rings(merged), Qf), 0.3, 0.5);
  }
  if (cityCode) {
    const city = munis.find(m => m.id === cityCode.id);
    out.push(`region 255 ${cityCode.name} (split below)`);
    writeRings(out, proj(rings(topo.feature(atlas, city).geometry), Qf), 0.3, 0.5);
    out.push('split 255');
    for (const st of seats) if (st.city) { const p = Qf([st.lon, st.lat]); out.push(`seed ${st.code} ${p[0].toFixed(1)} ${p[1].toFixed(1)} ${st.name}`); }
  }
  fs.writeFileSync(path.join(outDir, file), out.join('\n') + '\n');
}

const B = ['08'], G = ['17'], L = ['25'], T = ['43'];
const comarcas = [
  ['Alt Camp', 1.28, 41.33, T], ['Alt Empordà', 2.95, 42.30, G], ['Alt Penedès', 1.70, 41.40, B], ['Alt Urgell', 1.40, 42.25, L],
  ['Alta Ribagorça', 0.78, 42.48, L], ['Anoia', 1.60, 41.60, B], ['Bages', 1.85, 41.80, B], ['Baix Camp', 1.00, 41.15, T],
  ['Baix Ebre', 0.55, 40.87, T], ['Baix Empordà', 3.05, 41.95, G], ['Baix Llobregat', 1.97, 41.40, B], ['Baix Penedès', 1.55, 41.24, T],
  ['Terra Alta', 0.40, 41.05, T], ['Berguedà', 1.85, 42.15, B], ['Cerdanya', 1.85, 42.40, [...G, ...L]], ['Conca de Barberà', 1.18, 41.43, T],
  ['Garraf', 1.78, 41.25, B], ['Garrigues', 0.85, 41.42, L], ['Garrotxa', 2.50, 42.18, G], ['Gironès', 2.83, 41.98, G],
  ['Maresme', 2.50, 41.60, B], ['Montsià', 0.52, 40.65, T], ['Noguera', 1.00, 41.92, L], ['Osona', 2.25, 41.95, B],
  ['Pallars Jussà', 0.95, 42.20, L], ['Pallars Sobirà', 1.20, 42.55, L], ["Pla d'Urgell", 0.90, 41.65, L], ["Pla de l'Estany", 2.75, 42.12, G],
  ['Priorat', 0.80, 41.20, T], ["Ribera d'Ebre", 0.60, 41.12, T], ['Ripollès', 2.20, 42.25, G], ['Segarra', 1.30, 41.72, L],
  ['Segrià', 0.55, 41.55, L], ['Selva', 2.65, 41.80, G], ['Solsonès', 1.55, 42.05, L], ['Tarragonès', 1.30, 41.15, T],
  ['Barcelonès', 2.18, 41.42, B], ['Urgell', 1.10, 41.65, L], ["Val d'Aran", 0.85, 42.72, L], ['Vallès Occidental', 2.05, 41.56, B],
  ['Vallès Oriental', 2.30, 41.66, B]].map(([name, lon, lat, prov], i) => ({ code: i + 1, name, lon, lat, prov }));
subMap('catalonia.txt', 'Catalonia by comarca', ['08', '17', '25', '43'], comarcas, 281, 220);

const zones = [
  ['Madrid Centro', -3.69, 40.415, 1], ['Madrid Chamberí-Chamartín-Tetuán', -3.69, 40.455, 1], ['Madrid Fuencarral-El Pardo', -3.75, 40.53, 1],
  ['Madrid Moncloa-Aravaca', -3.77, 40.44, 1], ['Madrid Latina-Carabanchel', -3.75, 40.385, 1], ['Madrid Usera-Villaverde', -3.70, 40.355, 1],
  ['Madrid Vallecas-Vicálvaro', -3.61, 40.37, 1], ['Madrid Moratalaz-Ciudad Lineal-San Blas', -3.62, 40.43, 1], ['Madrid Hortaleza-Barajas', -3.60, 40.48, 1],
  ['Alcobendas-San Sebastián de los Reyes', -3.62, 40.56, 0], ['Tres Cantos-Colmenar Viejo', -3.74, 40.66, 0], ['Sierra Norte', -3.60, 40.95, 0],
  ['Sierra de Guadarrama', -4.00, 40.72, 0], ['Las Rozas-Majadahonda', -3.89, 40.51, 0], ['Pozuelo-Boadilla', -3.86, 40.42, 0],
  ['Alcalá de Henares', -3.30, 40.50, 0], ['Torrejón de Ardoz', -3.46, 40.46, 0], ['Coslada-San Fernando', -3.54, 40.43, 0],
  ['Arganda-Rivas', -3.45, 40.30, 0], ['Las Vegas (Aranjuez)', -3.55, 40.08, 0], ['Getafe', -3.71, 40.30, 0], ['Leganés', -3.77, 40.33, 0],
  ['Fuenlabrada', -3.80, 40.28, 0], ['Parla-Pinto-Valdemoro', -3.68, 40.21, 0], ['Móstoles', -3.88, 40.32, 0], ['Alcorcón', -3.83, 40.35, 0],
  ['Sierra Oeste', -4.25, 40.45, 0], ['Navalcarnero-Suroeste', -4.05, 40.25, 0]].map(([name, lon, lat, city], i) => ({ code: i + 1, name, lon, lat, city }));
subMap('madrid.txt', 'Madrid region by zone', ['28'], zones, 281, 220, { id: '28079', name: 'Madrid' });
