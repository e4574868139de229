// The check boxes and the radio button that the documents read, by the
// name of the setting they decide; the form's data-flag-order says in which
// order the core takes them. The page's build reads their initial state
// from the markup by these ids too.
export const kOptionBoxes = {
    batteryCallout: 'battery-callout',
    singleRow: 'single-row',
    showTaskBar: 'show-task-bar',
    lockScreen3GTo2G: 'lock-screen-3g-to-2g',
    timedBackgroundCleanup: 'timed-background-cleanup',
    timedSleep: 'timed-sleep',
};
