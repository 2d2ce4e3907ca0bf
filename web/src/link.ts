// A lesson in the page's address: the lesson file's "Id=value" pairs as the query's parameters,
// "vorneta.html?PageControl1=TabSheet6&CzasRC=0,06". Values are written as encodeURIComponent
// writes them, with the decimal comma left as it is so that a link stays readable; "+" is a plus,
// not a space, as the lesson file knows no other meaning for it.

// A parameter: its place in the query (counted from 0, the empty ones too), id and value.
export interface LessonPair { place: number; id: string; value: string | null }

// Where a pair stands, as a message names it: "parametr 2".
export function placeOfParameter(index: number): string {
  return `parametr ${index + 1}`;
}

function encode(text: string): string {
  return encodeURIComponent(text).replace(/%2C/gi, ',');
}

// The query (without "?") that carries the pairs.
export function lessonQuery(pairs: [string, string][]): string {
  return pairs.map(([id, value]) => `${encode(id)}=${encode(value)}`).join('&');
}

// The address of the same page with the pairs in its query, and no fragment.
export function lessonLink(address: string, pairs: [string, string][]): string {
  const base = address.replace(/[?#].*$/s, '');
  return pairs.length ? `${base}?${lessonQuery(pairs)}` : base;
}

// The pairs of a query ("?a=1&b=2", the "?" optional), in order; empty parameters ("&&") are
// passed over but counted, as the core counts them. A parameter whose "%" escapes are not UTF-8,
// or that holds a line end, gets a message in Polish.
export function parseLessonQuery(search: string): { pairs: LessonPair[] } | { error: string } {
  const query = search.startsWith('?') ? search.slice(1) : search;
  const pairs: LessonPair[] = [];
  const parts = query.split('&');
  for (let i = 0; i < parts.length; ++i) {
    const part = parts[i];
    if (part === '') continue;
    const at = part.indexOf('=');
    let pair: LessonPair;
    try {
      pair = { place: i, id: decodeURIComponent(at < 0 ? part : part.slice(0, at)), value: at < 0 ? null : decodeURIComponent(part.slice(at + 1)) };
    } catch {
      return { error: `${placeOfParameter(i)}: zapis „${part.slice(0, 40)}” ma niepoprawny kod po znaku „%” – znaki spoza ASCII zapisuje się w UTF-8, np. „%C4%85” to „ą”` };
    }
    // A lesson is lines of text: a line end or a zero inside a parameter would make it another one.
    if (/[\r\n\0]/.test(pair.id + (pair.value ?? '')))
      return { error: `${placeOfParameter(i)}: parametr zawiera koniec wiersza albo znak o kodzie 0, których nie ma w żadnym polu lekcji` };
    pairs.push(pair);
  }
  return { pairs };
}

// The pairs as the lesson file's lines, each on the line of its place, for the core to check.
export function lessonText(pairs: LessonPair[]): string {
  const lines: string[] = [];
  for (const p of pairs) {
    while (lines.length < p.place) lines.push('');
    lines.push(p.value === null ? p.id : `${p.id}=${p.value}`);
  }
  return lines.join('\n');
}

// The setup of every control a lesson carries, read from the page by id: the tab in front
// ("PageControl1"), then each tab's sliders and edit boxes in the document's order.
export function readSetup(root: ParentNode): [string, string][] {
  const pairs: [string, string][] = [];
  const front = root.querySelector<HTMLElement>('#PageControl1 [role=tabpanel]:not([hidden])');
  if (front) pairs.push(['PageControl1', front.id]);
  for (const input of root.querySelectorAll<HTMLInputElement>('#PageControl1 [role=tabpanel] input[id]')) {
    if (input.type === 'range' || input.type === 'text') pairs.push([input.id, input.value]);
  }
  return pairs;
}

// Puts a checked setting into its control as the user would: a slider or an edit box gets its
// value and an input event (the readouts follow), the page control brings its page to the front.
export function applySetting(root: Document, id: string, value: string): void {
  if (id === 'PageControl1') {
    root.getElementById(`${value}-tab`)?.click();
    return;
  }
  const input = root.getElementById(id);
  if (!(input instanceof HTMLInputElement)) return;
  input.value = value;
  input.dispatchEvent(new Event('input', { bubbles: true }));
}
