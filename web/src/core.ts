// The core as the page calls it, through WebAssembly: the lessons' descriptions and slider steps
// (app/lessonapi.h), the presses and pictures (app/pressapi.h). Texts are UTF-8.

import type { Shell } from './shell';

export type LessonCheck = { settings: { id: string; value: string; number: number }[] } | { error: string };
export interface PressAnswer { error: string | null; readouts: Record<string, string> }
export interface StepAnswer { readouts?: Record<string, string>; error?: string }

export interface CoreModule {
  cwrap(name: string, returns: string | null, args: string[]): (...args: unknown[]) => unknown;
  UTF8ToString(pointer: number, maxBytes?: number): string;
  stringToUTF8(text: string, pointer: number, maxBytes: number): void;
  lengthBytesUTF8(text: string): number;
  _malloc(size: number): number;
  _free(pointer: number): void;
  HEAPU8: Uint8Array;
  HEAPU32: Uint32Array;
}

type Fn = (...args: unknown[]) => number;

// The core's texts that never change, asked of this same core when the page was built
// (web/build.mjs): the shell, every tab's description, and the pictures the frame shows at once.
export interface MadeTexts { shell: string; tabs: string[]; pictures: Record<string, string> }

export class Core {
  private readonly fns = new Map<string, Fn>();
  private readonly lessons = new Map<number, number>();
  private readonly transients = new Map<number, number>();

  constructor(private readonly module: CoreModule, private readonly made?: MadeTexts) {}

  private call(name: string, args: string[], ...values: unknown[]): number {
    let fn = this.fns.get(name);
    if (!fn) {
      fn = this.module.cwrap(name, 'number', args) as Fn;
      this.fns.set(name, fn);
    }
    return fn(...values);
  }

  private text(pointer: number): string {
    return this.module.UTF8ToString(pointer);
  }

  // The tabs the core describes, in the window's order, and a tab's description.
  tabCount(): number {
    return this.made?.tabs.length ?? this.call('vorneta_tab_count', []);
  }

  tab(index: number): unknown {
    return JSON.parse(this.made?.tabs[index] ?? this.text(this.call('vorneta_tab_json', ['number'], index)));
  }

  // Makes the core build its lessons now, as it would on the first slider step, so that compiling
  // that code happens after the first frame and not while a slider moves.
  prepareLessons(): void {
    this.call('vorneta_tab_count', []);
  }

  // A step of a slider of tab `tab`; the core keeps the tab's state from step to step.
  step(tab: number, slider: string, position: number, separator: string): StepAnswer {
    let lesson = this.lessons.get(tab);
    if (lesson === undefined) {
      lesson = this.call('vorneta_lesson_new', ['number'], tab);
      this.lessons.set(tab, lesson);
    }
    return JSON.parse(this.text(this.call('vorneta_lesson_step', ['number', 'string', 'number', 'number'], lesson, slider,
      position, separator.charCodeAt(0))));
  }

  // The program's shell: the window's title, the menus, the about box, the splash (app/shell.h).
  shell(): Shell {
    return JSON.parse(this.made?.shell ?? this.text(this.call('vorneta_shell_json', []))) as Shell;
  }

  // A lesson's "Id=value" lines (the address's parameters, decoded) checked against the program's
  // controls as a lesson file's are: the settings in order, or the message of the first pair that
  // is wrong, naming it as "parametr N".
  checkLesson(text: string): LessonCheck {
    return JSON.parse(this.text(this.call('vorneta_lesson_check', ['string'], text))) as LessonCheck;
  }

  pictureJson(name: string): string {
    return this.made?.pictures[name] ?? this.text(this.call('vorneta_picture', ['string'], name));
  }

  private transient(tab: number): number {
    let handle = this.transients.get(tab);
    if (handle === undefined) {
      handle = this.call('vorneta_transient_new', ['number'], tab);
      this.transients.set(tab, handle);
    }
    return handle;
  }

  // A press of "Wykres" on a transient tab with its edit boxes' texts in the tab's order.
  press(tab: number, inputs: string[], separator: string): PressAnswer {
    const m = this.module;
    const pointers = inputs.map((text) => {
      const size = m.lengthBytesUTF8(text) + 1;
      const p = m._malloc(size);
      m.stringToUTF8(text, p, size);
      return p;
    });
    const array = m._malloc(4 * Math.max(1, pointers.length));
    pointers.forEach((p, i) => { m.HEAPU32[(array >>> 2) + i] = p; });
    try {
      return JSON.parse(this.text(this.call('vorneta_transient_press', ['number', 'number', 'number', 'number'],
        this.transient(tab), array, inputs.length, separator.charCodeAt(0))));
    } finally {
      pointers.forEach((p) => m._free(p));
      m._free(array);
    }
  }

  // The plot in words after the last press, as the desktop's screen reader hears it; "" before any.
  described(tab: number): string {
    return this.text(this.call('vorneta_transient_described', ['number'], this.transient(tab)));
  }

  // The plot's pixels as RGBA bytes for an ImageData, and its size; written into `into` when it
  // has the size, so that a press makes no new buffer.
  plot(tab: number, into?: Uint8ClampedArray<ArrayBuffer>): { width: number; height: number; rgba: Uint8ClampedArray<ArrayBuffer> } {
    const handle = this.transient(tab);
    const width = this.call('vorneta_transient_plot_width', ['number'], handle);
    const height = this.call('vorneta_transient_plot_height', ['number'], handle);
    const first = this.call('vorneta_transient_plot_pixels', ['number'], handle) >>> 2;
    const words = this.module.HEAPU32.subarray(first, first + width * height);
    // 0xFFRRGGBB words to the bytes R, G, B, A: words of 0xAABBGGRR on a little-endian machine,
    // as WebAssembly is.
    const rgba = into?.length === width * height * 4 ? into : new Uint8ClampedArray(width * height * 4);
    const out = new Uint32Array(rgba.buffer);
    for (let i = 0; i < words.length; ++i) {
      const w = words[i];
      out[i] = 0xff000000 | ((w & 0xff) << 16) | (w & 0xff00) | ((w >>> 16) & 0xff);
    }
    return { width, height, rgba };
  }

  // The plot as vectors (a display list's JSON): with `shown`, what the surface shows, to draw it
  // larger than 100 %; without, the frame and the last press's curves on white, for a picture file.
  plotVectors(tab: number, shown: boolean): string {
    return this.text(this.call('vorneta_transient_plot_vectors', ['number', 'number'], this.transient(tab), shown ? 1 : 0));
  }

  tableSize(tab: number): { columns: number; rows: number } {
    const handle = this.transient(tab);
    return { columns: this.call('vorneta_transient_columns', ['number'], handle), rows: this.call('vorneta_transient_rows', ['number'], handle) };
  }

  tableCell(tab: number, column: number, row: number): string {
    return this.text(this.call('vorneta_transient_cell', ['number', 'number', 'number'], this.transient(tab), column, row));
  }

  tableCells(tab: number): string[] {
    return JSON.parse(this.text(this.call('vorneta_transient_cells', ['number'], this.transient(tab)))) as string[];
  }

  // A block of the table as the clipboard takes it, text or HTML, as the desktop copies it.
  copyBlock(tab: number, firstColumn: number, firstRow: number, lastColumn: number, lastRow: number, html: boolean): string {
    return this.text(this.call('vorneta_transient_copy', ['number', 'number', 'number', 'number', 'number', 'number'],
      this.transient(tab), firstColumn, firstRow, lastColumn, lastRow, html ? 1 : 0));
  }

  // The table's file, byte for byte as the desktop saves it (Windows-1250, CR LF).
  tableFileBytes(tab: number): Uint8Array<ArrayBuffer> {
    const m = this.module;
    const sizeAt = m._malloc(4);
    try {
      const bytes = this.call('vorneta_transient_file', ['number', 'number'], this.transient(tab), sizeAt);
      return m.HEAPU8.slice(bytes, bytes + m.HEAPU32[sizeAt >>> 2]);
    } finally {
      m._free(sizeAt);
    }
  }
}
