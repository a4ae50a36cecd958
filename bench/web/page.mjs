// SPDX-License-Identifier: GPL-3.0-or-later
// What the benchmarks share: the page, the viewport it is shown in, Debian's
// Chromium, and the summary of a list of figures.
import { chromium } from '@playwright/test';
import { pageUrl } from '../../web-tests/window.mjs';

export { pageUrl };
export const viewport = { width: 800, height: 640 };

export function launchChromium() {
  return chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
}

// Median, quartiles and range of a list of figures.
export function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = q => sorted[Math.round(q * (sorted.length - 1))];
  return { median: (sorted[(sorted.length - 1) >> 1] + sorted[sorted.length >> 1]) / 2, q1: at(0.25), q3: at(0.75),
           min: sorted[0], max: sorted[sorted.length - 1] };
}
