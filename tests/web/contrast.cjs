// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a low-vision reader sees of a screenshot, measured from its pixels: WCAG 2.1's relative
// luminance and contrast ratio, the contrast of a text against the background behind it, and of
// a control's edge against what lies on either side of it.

'use strict';

const zlib = require('node:zlib');

function channel(value) {
  const c = value / 255;
  return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
}

function luminance([r, g, b]) {
  return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}

function contrast(a, b) {
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
}

function hex(colour) {
  return '#' + colour.map((c) => c.toString(16).padStart(2, '0')).join('');
}

function paeth(left, up, corner) {
  const p = left + up - corner;
  const pa = Math.abs(p - left);
  const pb = Math.abs(p - up);
  const pc = Math.abs(p - corner);
  return pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
}

// An 8-bit, non-interlaced RGB or RGBA PNG, such as the browsers' screenshots: its size and
// pixel(x, y) as [r, g, b]; a pixel outside it is null.
function decodePng(data) {
  const bytes = Buffer.from(data);
  if (!bytes.subarray(0, 8).equals(Buffer.from([0x89, 0x50, 0x4e, 0x47, 13, 10, 26, 10]))) {
    throw new Error('not a PNG');
  }
  let width = 0;
  let height = 0;
  let channels = 0;
  const compressed = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const kind = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (kind === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const [depth, colour, , , interlace] = body.subarray(8, 13);
      if (depth !== 8 || (colour !== 2 && colour !== 6) || interlace !== 0) {
        throw new Error('unexpected PNG format');
      }
      channels = colour === 2 ? 3 : 4;
    } else if (kind === 'IDAT') {
      compressed.push(body);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(compressed));
  const stride = width * channels;
  const pixels = Buffer.alloc(height * stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const row = y * stride;
    for (let x = 0; x < stride; x++) {
      const left = x >= channels ? pixels[row + x - channels] : 0;
      const up = y > 0 ? pixels[row - stride + x] : 0;
      const corner = x >= channels && y > 0 ? pixels[row - stride + x - channels] : 0;
      const predicted = [0, left, up, (left + up) >> 1, paeth(left, up, corner)][filter];
      pixels[row + x] = (line[x] + predicted) & 0xff;
    }
  }
  return {
    width,
    height,
    pixel(x, y) {
      if (x < 0 || y < 0 || x >= width || y >= height) {
        return null;
      }
      const at = y * stride + x * channels;
      return [pixels[at], pixels[at + 1], pixels[at + 2]];
    },
  };
}

// A text's contrast within the rectangle [left, top, right, bottom] (CSS pixels at a scale of 1)
// that holds its glyphs: the background is the rectangle's most frequent colour, and the ink
// the pixel farthest from it, the core of a stroke rather than its smoothed rim.
function textContrast(image, [left, top, right, bottom]) {
  const counts = new Map();
  const seen = [];
  for (let y = Math.floor(top); y < Math.ceil(bottom); y++) {
    for (let x = Math.floor(left); x < Math.ceil(right); x++) {
      const colour = image.pixel(x, y);
      if (colour) {
        seen.push(colour);
        const key = hex(colour);
        counts.set(key, (counts.get(key) || 0) + 1);
      }
    }
  }
  let background = null;
  let most = 0;
  for (const colour of seen) {
    const count = counts.get(hex(colour));
    if (count > most) {
      most = count;
      background = colour;
    }
  }
  let ink = background;
  let ratio = 1;
  for (const colour of seen) {
    const c = contrast(colour, background);
    if (c > ratio) {
      ratio = c;
      ink = colour;
    }
  }
  return {ratio, ink: ink && hex(ink), background: background && hex(background)};
}

// A control's edge around the rectangle [left, top, right, bottom] of its border box: on each
// side, the outermost line of pixels against the line just outside it and the line just inside
// it, whichever differs more, at every point of the side but its corners. The side's figure is
// its weakest point, and the edge's figure its weakest side. A browser may snap an edge at a
// fraction of a pixel to either neighbour, so the line is looked for at each of `shifts`, in
// pixels outwards (a ring inside a control's border is looked for inwards only, lest the border
// be taken for it). Points within one of the rectangles in `skip` (a caption in the frame, say)
// are left out; a side along the screen's border has only its inside to stand against.
function edgeContrast(image, [left, top, right, bottom], {skip = [], shifts = [0, -1, 1]} = {}) {
  const inside = (x, y) =>
    skip.some(([l, t, r, b]) => x >= Math.floor(l) && x < Math.ceil(r) && y >= Math.floor(t) &&
                                y < Math.ceil(b));
  const x0 = Math.round(left);
  const y0 = Math.round(top);
  const x1 = Math.round(right) - 1;
  const y1 = Math.round(bottom) - 1;
  // Each side: where its line starts, the step along it, the step outwards, and its length.
  const sides = {
    left: {start: [x0, y0], along: [0, 1], out: [-1, 0], length: y1 - y0 + 1},
    right: {start: [x1, y0], along: [0, 1], out: [1, 0], length: y1 - y0 + 1},
    top: {start: [x0, y0], along: [1, 0], out: [0, -1], length: x1 - x0 + 1},
    bottom: {start: [x0, y1], along: [1, 0], out: [0, 1], length: x1 - x0 + 1},
  };
  const figures = {};
  for (const [name, side] of Object.entries(sides)) {
    let best = null;
    for (const shift of shifts) {
      let weakest = Infinity;
      for (let i = 2; i < side.length - 2; i++) {
        const x = side.start[0] + side.along[0] * i + side.out[0] * shift;
        const y = side.start[1] + side.along[1] * i + side.out[1] * shift;
        if (inside(x, y)) {
          continue;
        }
        const edge = image.pixel(x, y);
        const outer = image.pixel(x + side.out[0], y + side.out[1]);
        const inner = image.pixel(x - side.out[0], y - side.out[1]);
        if (!edge || !inner) {
          weakest = null;
          break;
        }
        weakest = Math.min(weakest, Math.max(outer ? contrast(edge, outer) : 1,
                                             contrast(edge, inner)));
      }
      if (weakest !== null && weakest !== Infinity && (best === null || weakest > best)) {
        best = weakest;
      }
    }
    if (best !== null) {
      figures[name] = best;
    }
  }
  const values = Object.values(figures);
  return {ratio: values.length ? Math.min(...values) : null, sides: figures};
}

module.exports = {contrast, decodePng, edgeContrast, hex, luminance, textContrast};
