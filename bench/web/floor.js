// The floor of the page's start-up: the page's own markup and style, and no
// module: ready as soon as the document is parsed and its controls enabled.
document.addEventListener('DOMContentLoaded', () => {
    document.getElementById('controls').disabled = false;
    document.documentElement.dataset.state = 'ready';
    performance.mark('torvane-ready');
});
