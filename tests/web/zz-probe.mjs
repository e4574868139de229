import { launchChromium } from './support/browsers.mjs';
const chromium = await launchChromium('probe');
for (const url of process.argv.slice(2)) {
const rows = {};
for (let i = 0; i < 15; ++i) {
  const tab = await chromium.browser.newPage();
  await tab.goto(url);
  await tab.waitForFunction(() => document.documentElement.dataset.state !== undefined || performance.now() > 3000);
  const m = await tab.evaluate(() => { const n = performance.getEntriesByType('navigation')[0]; const o = {responseEnd: n.responseEnd, domInteractive: n.domInteractive, dcl: n.domContentLoadedEventStart}; for (const e of performance.getEntriesByType('mark')) o[e.name] = e.startTime; return o; });
  for (const [k, v] of Object.entries(m)) (rows[k] ??= []).push(v);
  await tab.close();
}
console.log(url);
for (const [k, v] of Object.entries(rows)) { v.sort((a,b)=>a-b); console.log('  ', k.padEnd(16), v[v.length>>1].toFixed(1)); }
}
await chromium.close();
