// Installs the offline app's worker (sw.js), which a browser allows only for
// a page served over http(s), not one opened from a file.
export function registerOfflineApp() {
  if (!('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol)) return;
  navigator.serviceWorker.register('sw.js').catch((e) => {
    // Without it the game runs as before, only not offline.
    console.warn(`KORVANE works online only here: ${e.message}`);
  });
}
