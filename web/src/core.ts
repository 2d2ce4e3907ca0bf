// The core as the page calls it: web/api.cpp through WebAssembly. Texts are UTF-8 both ways.

export interface PressAnswer { error: string | null; readouts: Record<string, string> }

export interface CoreModule {
  cwrap(name: string, returns: string | null, args: string[]): (...args: unknown[]) => unknown;
  UTF8ToString(pointer: number, maxBytes?: number): string;
  HEAPU8: Uint8Array;
  HEAPU32: Uint32Array;
}

export type TransientTab = 5 | 6;

export class Core {
  private readonly picture: (name: string) => number;
  private readonly capacitor: (...texts: unknown[]) => number;
  private readonly rc: (...texts: unknown[]) => number;
  private readonly plotWidth: (tab: number) => number;
  private readonly plotHeight: (tab: number) => number;
  private readonly plotPixels: (tab: number) => number;
  private readonly cell: (tab: number, column: number, row: number) => number;
  private readonly columns: (tab: number) => number;
  private readonly rows: (tab: number) => number;
  private readonly tableFile: (tab: number) => number;
  private readonly answerSize: () => number;
  private readonly tabCountOf: () => number;
  private readonly tabJson: (tab: number) => number;
  private readonly lessonNew: (tab: number) => number;
  private readonly lessonStep: (lesson: number, slider: string, position: number, separator: number) => number;
  private readonly lessons = new Map<number, number>();

  constructor(private readonly module: CoreModule) {
    const f = (name: string, args: string[]) => module.cwrap(name, 'number', args) as (...a: unknown[]) => number;
    this.picture = f('vorneta_picture', ['string']);
    this.capacitor = f('vorneta_capacitor_press', ['string', 'string', 'string', 'string', 'number']);
    this.rc = f('vorneta_rc_press', ['string', 'string', 'string', 'string', 'string', 'string', 'string', 'string', 'number']);
    this.plotWidth = f('vorneta_plot_width', ['number']);
    this.plotHeight = f('vorneta_plot_height', ['number']);
    this.plotPixels = f('vorneta_plot_pixels', ['number']);
    this.cell = f('vorneta_table_cell', ['number', 'number', 'number']);
    this.columns = f('vorneta_table_columns', ['number']);
    this.rows = f('vorneta_table_rows', ['number']);
    this.tableFile = f('vorneta_table_file', ['number']);
    this.answerSize = f('vorneta_answer_size', []);
    this.tabCountOf = f('vorneta_tab_count', []);
    this.tabJson = f('vorneta_tab_json', ['number']);
    this.lessonNew = f('vorneta_lesson_new', ['number']);
    this.lessonStep = f('vorneta_lesson_step', ['number', 'string', 'number', 'number']);
  }

  private text(pointer: number): string {
    return this.module.UTF8ToString(pointer);
  }

  // The slider tabs the core describes, in the window's order.
  tabCount(): number {
    return this.tabCountOf();
  }

  tab(index: number): unknown {
    return JSON.parse(this.text(this.tabJson(index)));
  }

  // A step of a slider of tab `tab`, whose state the core keeps from step to step.
  step(tab: number, slider: string, position: number, separator: string): { readouts?: Record<string, string>; error?: string } {
    let lesson = this.lessons.get(tab);
    if (lesson === undefined) {
      lesson = this.lessonNew(tab);
      this.lessons.set(tab, lesson);
    }
    return JSON.parse(this.text(this.lessonStep(lesson, slider, position, separator.charCodeAt(0))));
  }

  pictureJson(name: string): string {
    return this.text(this.picture(name));
  }

  pressCapacitor(texts: [string, string, string, string], separator: string): PressAnswer {
    return JSON.parse(this.text(this.capacitor(...texts, separator.charCodeAt(0)))) as PressAnswer;
  }

  pressRc(texts: string[], separator: string): PressAnswer {
    return JSON.parse(this.text(this.rc(...texts, separator.charCodeAt(0)))) as PressAnswer;
  }

  // The plot's pixels as RGBA bytes for an ImageData, and its size.
  plot(tab: TransientTab): { width: number; height: number; rgba: Uint8ClampedArray<ArrayBuffer> } {
    const width = this.plotWidth(tab);
    const height = this.plotHeight(tab);
    const words = new Uint32Array(this.module.HEAPU32.buffer, this.plotPixels(tab), width * height);
    const rgba = new Uint8ClampedArray(width * height * 4);
    for (let i = 0; i < words.length; ++i) {
      const w = words[i];
      rgba[4 * i] = (w >>> 16) & 255;
      rgba[4 * i + 1] = (w >>> 8) & 255;
      rgba[4 * i + 2] = w & 255;
      rgba[4 * i + 3] = 255;
    }
    return { width, height, rgba };
  }

  tableCell(tab: TransientTab, column: number, row: number): string {
    return this.text(this.cell(tab, column, row));
  }

  tableSize(tab: TransientTab): { columns: number; rows: number } {
    return { columns: this.columns(tab), rows: this.rows(tab) };
  }

  // The table's file, byte for byte as the desktop saves it (Windows-1250, CR LF).
  tableFileBytes(tab: TransientTab): Uint8Array<ArrayBuffer> {
    const pointer = this.tableFile(tab);
    return this.module.HEAPU8.slice(pointer, pointer + this.answerSize());
  }
}
