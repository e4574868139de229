// The switch list: a single-selection listbox whose rows hold the catalogue
// switches in panel order. As in the window, no row is selected at the
// start; a move exchanges the labels of two neighbouring rows and the
// selection goes along, all by the core's own move. ↑/↓ select the row
// above or below, Home/End the first or last, Alt+↑/Alt+↓ move the
// selected row.

export const MoveOutcome = Object.freeze({ NothingSelected: 0, AtEdge: 1, Moved: 2 });

export class SwitchList {
    // `listbox` holds one role="option" element per row, each showing its
    // switch's label and carrying its catalogue index in
    // data-catalogue-index; `move(order, selected, upward)` is the core's
    // move (a promise); `onChange` hears of every change of the order.
    constructor(listbox, move, onChange) {
        this.listbox = listbox;
        this.rows = [...listbox.querySelectorAll('[role="option"]')];
        this.labels = [];
        for (const row of this.rows) this.labels[Number(row.dataset.catalogueIndex)] = row.textContent;
        this.order = Uint8Array.from(this.rows, (row) => Number(row.dataset.catalogueIndex));
        this.selected = -1;
        this.move = move;
        this.onChange = onChange;

        listbox.addEventListener('click', (event) => {
            const row = event.target.closest('[role="option"]');
            if (row !== null) this.select(this.rows.indexOf(row));
        });
        listbox.addEventListener('keydown', (event) => this.onKey(event));
        this.show();
    }

    select(index) {
        if (index < 0 || index >= this.rows.length) return;
        this.selected = index;
        this.show();
        this.rows[index].scrollIntoView({ block: 'nearest' });
    }

    // Moves the selected row; the list takes the keyboard focus unless no
    // row was selected. A failed move (the core has shown why) changes nothing.
    async moveSelected(upward) {
        let result = null;
        try {
            result = await this.move(this.order, this.selected, upward);
        } catch {
            return;
        }
        const { outcome, order, selected } = result;
        if (outcome === MoveOutcome.NothingSelected) return;
        if (outcome === MoveOutcome.Moved) {
            this.order = order;
            this.selected = selected;
            this.show();
            this.rows[selected].scrollIntoView({ block: 'nearest' });
            this.onChange();
        }
        this.listbox.focus();
    }

    onKey(event) {
        if (event.ctrlKey || event.metaKey || event.shiftKey) return;
        const last = this.rows.length - 1;
        const current = this.selected;
        let handled = true;
        if (event.altKey) {
            if (event.key === 'ArrowUp') this.moveSelected(true);
            else if (event.key === 'ArrowDown') this.moveSelected(false);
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

    show() {
        this.rows.forEach((row, index) => {
            const catalogueIndex = this.order[index];
            if (Number(row.dataset.catalogueIndex) !== catalogueIndex) {
                row.dataset.catalogueIndex = String(catalogueIndex);
                row.textContent = this.labels[catalogueIndex];
            }
            row.setAttribute('aria-selected', String(index === this.selected));
        });
        if (this.selected < 0) this.listbox.removeAttribute('aria-activedescendant');
        else this.listbox.setAttribute('aria-activedescendant', this.rows[this.selected].id);
    }

    // Shows another order (catalogue indices, top to bottom) with a row
    // selected, or none; a new order is a change like a move.
    setOrder(order, selected = -1) {
        const changed = order.length !== this.order.length || order.some((index, row) => index !== this.order[row]);
        this.order = Uint8Array.from(order);
        this.selected = selected;
        this.show();
        if (changed) this.onChange();
    }
}
