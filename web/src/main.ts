// The page: the core in WebAssembly, and the program built over it.
import { Core, type CoreModule } from './core';
import { paintPicture, type Picture } from './picture';

declare const createVornetaCore: () => Promise<CoreModule>;

async function start(): Promise<void> {
  const core = new Core(await createVornetaCore());
  (window as unknown as { vorneta: unknown }).vorneta = { core, paintPicture, picture: (name: string) => JSON.parse(core.pictureJson(name)) as Picture };
  document.documentElement.dataset.ready = 'true';
}

void start();
