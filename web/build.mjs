// Builds build-web/vorneta.html: one file with the page's script, the core (its WebAssembly
// inside the script emscripten makes), the font and the help pages in it, so that it opens from
// a disk or any static server and loads nothing from the network.
//
//   node build.mjs [core.js] [out.html]
import { build } from 'esbuild';
import { readFileSync, writeFileSync, readdirSync, existsSync, mkdirSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { createRequire } from 'node:module';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..');
const coreScript = process.argv[2] ?? path.join(root, 'build-web', 'core', 'vorneta_web.js');
const out = process.argv[3] ?? path.join(root, 'build-web', 'vorneta.html');

// The scalable face of the desktop's font: Wine's Tahoma, whose letters have the widths and
// heights of the desktop's bitmap strikes at the same pixel size (a browser draws no bitmap
// fonts); Liberation Sans where Wine's fonts are missing.
const fontFiles = ['/usr/share/wine/fonts/tahoma.ttf', '/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf'];
const fontFile = fontFiles.find((f) => existsSync(f));
if (!fontFile) throw new Error('no font to put in the page: install fonts-wine or fonts-liberation');

// The help pages, by file name, with their style sheet put inside each.
const helpFolder = path.join(root, 'help');
const style = readFileSync(path.join(helpFolder, 'styl.css'), 'utf8');
const help = {};
for (const name of readdirSync(helpFolder).filter((n) => n.endsWith('.html')).sort()) {
  help[name] = readFileSync(path.join(helpFolder, name), 'utf8').replace(
    /<link rel="stylesheet" type="text\/css" href="styl.css">/, `<style>${style}</style>`);
}

// The keyword index, as the desktop's help finds pages: the help project's <keyword> entries.
const project = readFileSync(path.join(helpFolder, 'vorneta.qhp'), 'utf8');
const keywords = {};
for (const m of project.matchAll(/<keyword name="([^"]*)" ref="([^"]*)"\/>/g)) {
  const name = m[1].replace(/&quot;/g, '"').replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&amp;/g, '&');
  keywords[name] ??= m[2];
}

// The core's texts that never change (the shell, the six tabs' descriptions, the pictures the
// frame shows at once), asked of this very core now, so that the page has them without running
// the lessons' construction before its first frame: compiling that code (tens of kilobytes of
// WebAssembly that WebAssembly engines compile on its first call) took 50 to 190 ms in chromium.
const createCore = createRequire(import.meta.url)(path.resolve(coreScript));
const core = await createCore();
const coreText = (name, args, ...values) => core.UTF8ToString(core.cwrap(name, 'number', args)(...values));
const made = {
  shell: coreText('vorneta_shell_json', []),
  tabs: Array.from({ length: core.cwrap('vorneta_tab_count', 'number', [])() },
    (_, i) => coreText('vorneta_tab_json', ['number'], i)),
  pictures: Object.fromEntries(['splash', 'icon'].map((name) => [name, coreText('vorneta_picture', ['string'], name)])),
};
for (const text of [made.shell, ...made.tabs, ...Object.values(made.pictures)]) {
  if (!text.startsWith('{') || text.startsWith('{"error"')) throw new Error(`the core describes no page: ${text.slice(0, 80)}`);
}

const bundle = await build({
  entryPoints: [path.join(here, 'src', 'main.ts')],
  bundle: true,
  write: false,
  format: 'iife',
  minify: true,
  target: 'es2020',
  define: { VORNETA_HELP: JSON.stringify(help), VORNETA_KEYWORDS: JSON.stringify(keywords), VORNETA_MADE: JSON.stringify(made) },
});

// A script's text inside <script>: "</script" must not end it early.
const inline = (text) => text.replace(/<\/script/gi, '<\\/script');
const page = readFileSync(path.join(here, 'page.html'), 'utf8')
  .replace('/*FONT*/', `url(data:font/ttf;base64,${readFileSync(fontFile).toString('base64')}) format("truetype")`)
  .replace('/*CORE*/', () => inline(readFileSync(coreScript, 'utf8')))
  .replace('/*PAGE*/', () => inline(bundle.outputFiles[0].text));
mkdirSync(path.dirname(out), { recursive: true });
writeFileSync(out, page);
console.log(`${path.relative(process.cwd(), out)}: ${page.length} bytes`);
