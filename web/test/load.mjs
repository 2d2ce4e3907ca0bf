// Loads the core's script as the page has it (build-web/core/vorneta_web.js), for node's tests.
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import path from 'node:path';
import { build } from 'esbuild';

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, '..', '..');
export const coreScript = process.env.VORNETA_CORE_JS ?? path.join(root, 'build-web', 'core', 'vorneta_web.js');

// The TypeScript module compiled on the fly, so that the tests run the page's own code.
export async function importTs(file) {
  const out = await build({ entryPoints: [path.join(here, '..', 'src', file)], bundle: true, write: false, format: 'esm', platform: 'node' });
  const url = 'data:text/javascript;base64,' + Buffer.from(out.outputFiles[0].text).toString('base64');
  return import(url);
}

export async function loadCore() {
  const require = createRequire(import.meta.url);
  const createVornetaCore = require(coreScript);
  const module = await createVornetaCore();
  const { Core } = await importTs('core.ts');
  return new Core(module);
}
