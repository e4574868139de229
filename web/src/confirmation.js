// The confirmation after 生成配置文件: what was made and where it goes, the
// folder on the device with a button that copies it, and, once the controls
// no longer show what was saved, a notice that the saved files are out of
// date until the next 生成配置文件.

const kStaleText = '设置在生成之后又改过了：已保存的文件还是改动之前的设置，要再按一次“生成配置文件”才会更新。';

export class Confirmation {
    // panel: the confirmation's section, holding #stale-notice,
    // #device-folder, #copy-folder and #copy-result.
    constructor(panel) {
        this.panel = panel;
        this.staleNotice = panel.querySelector('#stale-notice');
        this.copyResult = panel.querySelector('#copy-result');
        this.folder = panel.querySelector('#device-folder');
        this.generated = null;
        panel.querySelector('#copy-folder').addEventListener('click', () => this.copyFolder());
    }

    // generated: the request of what was saved, as text, to compare with
    // the controls' later ones.
    show(generated) {
        this.generated = generated;
        this.panel.hidden = false;
        this.follow(generated);
    }

    hide() {
        this.generated = null;
        this.panel.hidden = true;
        this.staleNotice.textContent = '';
    }

    // Says whether the saved files still are what the controls show.
    follow(current) {
        if (this.generated === null) return;
        const stale = current !== this.generated;
        if ((this.staleNotice.textContent !== '') !== stale) this.staleNotice.textContent = stale ? kStaleText : '';
        this.panel.classList.toggle('confirmation--stale', stale);
    }

    async copyFolder() {
        const text = this.folder.textContent;
        let copied = false;
        try {
            await navigator.clipboard.writeText(text);
            copied = true;
        } catch {
            // No clipboard API here (or not allowed): copy the selected text.
            const range = document.createRange();
            range.selectNodeContents(this.folder);
            const selection = window.getSelection();
            selection.removeAllRanges();
            selection.addRange(range);
            try {
                copied = document.execCommand('copy');
            } catch {
                copied = false;
            }
        }
        this.copyResult.textContent = copied ? '已复制' : '没能复制：路径已选中，请用系统的“拷贝”';
    }
}
