// The switch list: a single-selection listbox whose rows hold the catalogue
// switches in panel order. As in the window, no row is selected at the
// start; a move exchanges the labels of two neighbouring rows and the
// selection goes along, all by the core's own move. ↑/↓ select the row
// above or below, Home/End the first or last, Alt+↑/Alt+↓ move the
// selected row; the buttons beside the list move it one place or to either
// end, and a row dragged with the mouse, or with a finger or a pen by its
// grip, goes where it is dropped, one move at a time.
//
// A change of the order is a `change` event of the listbox, as a form
// control's, and the live region says where the row went. The buttons keep
// the focus and, where they can do nothing, say they are disabled
// (aria-disabled, so that a button that has just moved its row to the end
// keeps the focus).

export const MoveOutcome = Object.freeze({ NothingSelected: 0, AtEdge: 1, Moved: 2 });

// How far a pointer goes before a press on a row becomes a drag, and how
// near the window's top or bottom edge a drag scrolls the page, in pixels.
const kDragThreshold = 4;
const kScrollEdge = 48;

// The catalogue index a row shows.
function catalogueIndexOf(row) {
    return Number(row.getAttribute('data-catalogue-index'));
}

export class SwitchList {
    // `listbox` holds one role="option" element per row, each showing its
    // switch's label in .switch-row__label and carrying its catalogue index
    // in data-catalogue-index; `buttons` are the move buttons { top, up,
    // down, bottom }; `announcer` the live region; `move(order, selected,
    // upward)` is the core's move (a promise).
    constructor(listbox, { buttons, announcer }, move) {
        this.listbox = listbox;
        this.rows = [...listbox.querySelectorAll('[role="option"]')];
        // The labels, by catalogue index, and the element of each row's,
        // read before the first change of the list (readLabels).
        this.labels = null;
        this.labelViews = null;
        this.order = Uint8Array.from(this.rows, catalogueIndexOf);
        this.selected = -1;
        this.buttons = buttons;
        this.announcer = announcer;
        this.move = move;
        // The row a run of moves is taking the selected row to, the run
        // while it lasts, and the drag under way.
        this.target = -1;
        this.moving = null;
        this.drag = null;
        this.scrolling = false;

        listbox.addEventListener('click', (event) => {
            const row = event.target.closest('[role="option"]');
            if (row !== null) this.select(this.rows.indexOf(row));
        });
        listbox.addEventListener('keydown', (event) => this.onKey(event));
        listbox.addEventListener('pointerdown', (event) => this.onPointerDown(event));
        listbox.addEventListener('pointermove', (event) => this.onPointerMove(event));
        listbox.addEventListener('pointerup', (event) => this.onPointerEnd(event));
        listbox.addEventListener('pointercancel', (event) => this.onPointerEnd(event));

        const last = this.rows.length - 1;
        buttons.top.addEventListener('click', () => this.moveTo(0));
        buttons.up.addEventListener('click', () => this.moveTo(this.placeAfterMoves() - 1));
        buttons.down.addEventListener('click', () => this.moveTo(this.placeAfterMoves() + 1));
        buttons.bottom.addEventListener('click', () => this.moveTo(last));
        // The markup shows the list as it starts: the rows in that order,
        // none selected, the move buttons disabled.
    }

    readLabels() {
        if (this.labels !== null) return;
        // Each row starts with its label.
        this.labelViews = this.rows.map((row) => row.firstElementChild);
        this.labels = [];
        this.rows.forEach((row, index) => {
            this.labels[catalogueIndexOf(row)] = this.labelViews[index].textContent;
        });
    }

    select(index) {
        if (index < 0 || index >= this.rows.length) return;
        this.selected = index;
        this.target = index;
        this.show();
        if (this.drag === null) this.rows[index].scrollIntoView({ block: 'nearest' });
    }

    // Where the selected row will be once the moves under way are done.
    placeAfterMoves() {
        return this.moving === null ? this.selected : this.target;
    }

    // Moves the selected row to `target` (kept inside the list) by the
    // core's moves, one place at a time. A call while rows are moving sends
    // the same run on to the new target. Resolves once the run is over.
    moveTo(target) {
        if (this.selected < 0) return Promise.resolve();
        this.target = Math.min(Math.max(target, 0), this.rows.length - 1);
        if (this.moving === null) {
            this.moving = this.runMoves().finally(() => {
                this.moving = null;
            });
        }
        return this.moving;
    }

    // A failed move (the core has shown why) ends the run where it is.
    async runMoves() {
        let moved = false;
        try {
            while (this.selected >= 0 && this.selected !== this.target) {
                const { outcome, order, selected } = await this.move(this.order, this.selected, this.target < this.selected);
                if (outcome !== MoveOutcome.Moved) break;
                this.order = order;
                this.selected = selected;
                moved = true;
                this.show();
                if (this.drag === null) this.rows[selected].scrollIntoView({ block: 'nearest' });
            }
        } catch {
            // Nothing more moves.
        }
        if (!moved) return;
        this.listbox.dispatchEvent(new Event('change', { bubbles: true }));
        if (this.drag === null) this.announce();
    }

    announce() {
        this.readLabels();
        this.announcer.textContent = `${this.labels[this.order[this.selected]]} 已移到第 ${this.selected + 1} 位`;
    }

    onKey(event) {
        if (event.ctrlKey || event.metaKey || event.shiftKey) return;
        const last = this.rows.length - 1;
        const current = this.selected;
        let handled = true;
        if (event.altKey) {
            if (event.key === 'ArrowUp') this.moveTo(this.placeAfterMoves() - 1);
            else if (event.key === 'ArrowDown') this.moveTo(this.placeAfterMoves() + 1);
            else handled = false;
        } else if (event.key === 'ArrowUp') {
            this.select(current < 0 ? 0 : Math.max(current - 1, 0));
        } else if (event.key === 'ArrowDown') {
            this.select(current < 0 ? 0 : Math.min(current + 1, last));
        } else if (event.key === 'Home') {
            this.select(0);
        } else if (event.key === 'End') {
            this.select(last);
        } else {
            handled = false;
        }
        if (handled) event.preventDefault();
    }

    // A press on a row selects it and may become a drag. The mouse drags a
    // row from anywhere on it; a finger or a pen only by its grip, so that
    // elsewhere they scroll the page as they do on any other list.
    onPointerDown(event) {
        if (!event.isPrimary || event.button !== 0 || this.drag !== null) return;
        const row = event.target.closest('[role="option"]');
        if (row === null) return;
        if (event.pointerType !== 'mouse' && event.target.closest('.switch-row__grip') === null) return;
        this.select(this.rows.indexOf(row));
        this.drag = { pointerId: event.pointerId, from: this.selected, startY: event.clientY, y: event.clientY, started: false };
        this.listbox.setPointerCapture(event.pointerId);
    }

    onPointerMove(event) {
        const drag = this.drag;
        if (drag === null || event.pointerId !== drag.pointerId) return;
        drag.y = event.clientY;
        if (!drag.started) {
            if (Math.abs(drag.y - drag.startY) < kDragThreshold) return;
            drag.started = true;
            this.listbox.classList.add('switch-list--dragging');
        }
        event.preventDefault();
        this.followPointer();
        this.scrollWhileAtEdge();
    }

    onPointerEnd(event) {
        const drag = this.drag;
        if (drag === null || event.pointerId !== drag.pointerId) return;
        this.drag = null;
        this.listbox.classList.remove('switch-list--dragging');
        if (this.listbox.hasPointerCapture(event.pointerId)) this.listbox.releasePointerCapture(event.pointerId);
        // A run still under way announces the place itself when it ends.
        if (this.moving === null && this.selected !== drag.from) this.announce();
    }

    // The dragged row goes to the row under the pointer, or to the first or
    // the last row when the pointer is beyond the list.
    followPointer() {
        const y = this.drag.y;
        let under = this.rows.length - 1;
        for (let index = 0; index < this.rows.length; ++index) {
            if (y < this.rows[index].getBoundingClientRect().bottom) {
                under = index;
                break;
            }
        }
        this.moveTo(under);
    }

    // While a drag is held near the window's top or bottom edge, the page
    // scrolls that way, and the row follows the pointer over the rows that
    // pass under it.
    scrollWhileAtEdge() {
        if (this.scrolling) return;
        const frame = () => {
            const drag = this.drag;
            const bottomEdge = window.innerHeight - kScrollEdge;
            let speed = 0;
            if (drag !== null && drag.y < kScrollEdge) speed = -(kScrollEdge - drag.y) / 4;
            else if (drag !== null && drag.y > bottomEdge) speed = (drag.y - bottomEdge) / 4;
            if (speed === 0) {
                this.scrolling = false;
                return;
            }
            window.scrollBy(0, speed);
            this.followPointer();
            requestAnimationFrame(frame);
        };
        this.scrolling = true;
        requestAnimationFrame(frame);
    }

    show() {
        this.readLabels();
        this.rows.forEach((row, index) => {
            const catalogueIndex = this.order[index];
            if (catalogueIndexOf(row) !== catalogueIndex) {
                row.setAttribute('data-catalogue-index', String(catalogueIndex));
                this.labelViews[index].textContent = this.labels[catalogueIndex];
            }
            const selected = String(index === this.selected);
            if (row.getAttribute('aria-selected') !== selected) row.setAttribute('aria-selected', selected);
        });
        if (this.selected < 0) this.listbox.removeAttribute('aria-activedescendant');
        else this.listbox.setAttribute('aria-activedescendant', this.rows[this.selected].id);

        const last = this.rows.length - 1;
        const canRise = this.selected > 0;
        const canSink = this.selected >= 0 && this.selected < last;
        const { top, up, down, bottom } = this.buttons;
        for (const [button, able] of [[top, canRise], [up, canRise], [down, canSink], [bottom, canSink]]) {
            if (able && button.hasAttribute('aria-disabled')) button.removeAttribute('aria-disabled');
            else if (!able && !button.hasAttribute('aria-disabled')) button.setAttribute('aria-disabled', 'true');
        }
    }

    // Shows another order (catalogue indices, top to bottom) with a row
    // selected, or none; a new order is a change like a move.
    setOrder(order, selected = -1) {
        const changed = order.length !== this.order.length || order.some((index, row) => index !== this.order[row]);
        this.order = Uint8Array.from(order);
        this.selected = selected;
        this.show();
        if (changed) this.listbox.dispatchEvent(new Event('change', { bubbles: true }));
    }
}
