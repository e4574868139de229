// The floor of the page's start-up: the page's own markup and style, and no
// module: ready as soon as the document is parsed and its controls usable.
document.addEventListener('DOMContentLoaded', () => {
    document.documentElement.dataset.state = 'ready';
    performance.mark('torvane-ready');
});
