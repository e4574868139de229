// A small client of the W3C WebDriver protocol (the classic HTTP one), over
// fetch: the few commands the tests send to WebKitWebDriver. Each command is
// one request; a reply with an error becomes a thrown Error naming it.
// https://www.w3.org/TR/webdriver2/

// The key under which WebDriver hands over an element.
const kElementKey = 'element-6066-11e4-a52e-4f735466cecf';

// Keys of the keyboard that are no characters, as WebDriver spells them.
export const Key = { Control: '\uE009', Backspace: '\uE003' };

async function send(url, method, body) {
    const response = await fetch(url, {
        method,
        headers: body === undefined ? {} : { 'Content-Type': 'application/json; charset=utf-8' },
        body: body === undefined ? undefined : JSON.stringify(body),
    });
    const text = await response.text();
    let reply;
    try {
        reply = JSON.parse(text);
    } catch {
        throw new Error(`WebDriver ${method} ${url}: HTTP ${response.status}, not JSON: ${text.slice(0, 200)}`);
    }
    const { value } = reply;
    if (!response.ok || (value !== null && typeof value === 'object' && 'error' in value)) {
        throw new Error(`WebDriver ${method} ${url}: ${value?.error ?? response.status}: ${value?.message ?? text}`);
    }
    return value;
}

// Opens a session on the driver at `origin` (http://host:port) with the
// capabilities it must match. → a Session.
export async function newSession(origin, capabilities) {
    const { sessionId } = await send(`${origin}/session`, 'POST', { capabilities: { alwaysMatch: capabilities } });
    return new Session(`${origin}/session/${sessionId}`);
}

export class Session {
    constructor(base) {
        this.base = base;
    }

    command(method, path, body) {
        return send(`${this.base}${path}`, method, body);
    }

    url(address) {
        return this.command('POST', '/url', { url: address });
    }

    title() {
        return this.command('GET', '/title');
    }

    // Runs `script` in the page: a function (called with `args`) or the body
    // of one. Elements found by the session may be passed and returned.
    execute(script, ...args) {
        const body = typeof script === 'function' ? `return (${script}).apply(null, arguments);` : script;
        return this.command('POST', '/execute/sync', { script: body, args });
    }

    // Every element matching a CSS selector, in document order.
    async findAll(selector) {
        const found = await this.command('POST', '/elements', { using: 'css selector', value: selector });
        return found.map((reference) => new Element(this, reference[kElementKey]));
    }

    // Presses the keys one after another, each down and up, while the
    // modifiers are held: keys(['a'], [Key.Control]) is Ctrl+A.
    keys(keys, modifiers = []) {
        const actions = [
            ...modifiers.map((value) => ({ type: 'keyDown', value })),
            ...keys.flatMap((value) => [{ type: 'keyDown', value }, { type: 'keyUp', value }]),
            ...[...modifiers].reverse().map((value) => ({ type: 'keyUp', value })),
        ];
        return this.command('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
    }

    // Drags with the mouse from the middle of one element to the middle of
    // another; the first goes to the middle of the screen before, since an
    // action's pointer never leaves the screen.
    async drag(from, to, steps = 10) {
        await this.execute((element) => element.scrollIntoView({ block: 'center' }), from);
        const moves = Array.from({ length: steps }, () => ({ type: 'pointerMove', origin: to, x: 0, y: 0, duration: 20 }));
        const actions = [
            { type: 'pointerMove', origin: from, x: 0, y: 0 },
            { type: 'pointerDown', button: 0 },
            { type: 'pause', duration: 20 },
            ...moves,
            { type: 'pointerUp', button: 0 },
        ];
        await this.command('POST', '/actions', { actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions }] });
        await this.command('DELETE', '/actions');
    }

    close() {
        return this.command('DELETE', '');
    }
}

export class Element {
    constructor(session, id) {
        this.session = session;
        this.id = id;
        // How the element goes into a script's arguments.
        this[kElementKey] = id;
    }

    command(method, path, body) {
        return this.session.command(method, `/element/${this.id}${path}`, body);
    }

    click() {
        return this.command('POST', '/click', {});
    }

    // Types text into the element; into a file input, the paths of files
    // to choose, one a line.
    sendKeys(text) {
        return this.command('POST', '/value', { text });
    }

    // The role and the accessible name the browser gives the element, as a
    // screen reader would hear them.
    role() {
        return this.command('GET', '/computedrole');
    }

    name() {
        return this.command('GET', '/computedlabel');
    }

    property(name) {
        return this.command('GET', `/property/${name}`);
    }

    toJSON() {
        return { [kElementKey]: this.id };
    }
}
