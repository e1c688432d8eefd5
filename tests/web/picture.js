// Reads a screenshot (8-bit RGB or RGBA PNG) and says how much it shows.
'use strict';
const zlib = require('zlib');

function decode(png) {
  let at = 8;
  let width = 0, height = 0, channels = 0;
  const data = [];
  while (at < png.length) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const depth = body[8], colour = body[9];
      if (depth !== 8 || (colour !== 2 && colour !== 6)) throw new Error(`PNG kind ${depth}/${colour}`);
      channels = colour === 6 ? 4 : 3;
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const px = Buffer.alloc(height * stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const a = x >= channels ? px[y * stride + x - channels] : 0;
      const b = y > 0 ? px[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? px[(y - 1) * stride + x - channels] : 0;
      let v = line[x];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      px[y * stride + x] = v & 255;
    }
  }
  return { width, height, channels, px };
}

// Distinct colours (at 4 bits a channel); the share of the screen drawn (not
// the black bars either side of a scene the other way up); the share of the
// drawn part its commonest colour takes.
function detail(png) {
  const { width, height, channels, px } = decode(png);
  const counts = new Map();
  let bars = 0;
  for (let i = 0; i < width * height; i++) {
    const o = i * channels;
    if (px[o] === 0 && px[o + 1] === 0 && px[o + 2] === 0) bars++;
    const key = ((px[o] >> 4) << 8) | ((px[o + 1] >> 4) << 4) | (px[o + 2] >> 4);
    counts.set(key, (counts.get(key) || 0) + 1);
  }
  counts.set(0, (counts.get(0) || 0) - bars);
  const drawn = width * height - bars;
  const top = Math.max(...counts.values());
  return { width, height, colours: counts.size, drawn: drawn / (width * height), commonest: top / Math.max(drawn, 1) };
}

module.exports = { decode, detail };
