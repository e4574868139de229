// The floor of the page's start-up: the page's own markup and style, and no
// module: ready as soon as its script runs.
document.documentElement.dataset.state = 'ready';
performance.mark('torvane-ready');
