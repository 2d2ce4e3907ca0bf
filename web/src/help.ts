// The help pages inside the page, found by the keywords the desktop asks its help for.

declare const VORNETA_HELP: Record<string, string>;
declare const VORNETA_KEYWORDS: Record<string, string>;

export function helpPages(): Record<string, string> {
  return VORNETA_HELP;
}

// The page and place a keyword names ("prawo-ohma.html#regulacja-pradu"), the contents for none.
export function pageOf(keyword: string | undefined): string {
  return (keyword && VORNETA_KEYWORDS[keyword]) || 'index.html';
}

// Shows a help page in the help window (a dialog with a frame): links between the pages stay inside.
export function showHelp(ref: string): void {
  const dialog = document.getElementById('Help') as HTMLDialogElement;
  const frame = dialog.querySelector('iframe')!;
  const [file, anchor] = ref.split('#');
  const html = VORNETA_HELP[file] ?? VORNETA_HELP['index.html'];
  // The title is there the moment the window opens, so it is never announced without a name.
  dialog.querySelector('h2')!.textContent = new DOMParser().parseFromString(html, 'text/html').title;
  frame.onload = () => {
    const doc = frame.contentDocument;
    if (!doc) return;
    doc.addEventListener('click', (event) => {
      const link = (event.target as Element).closest('a');
      const href = link?.getAttribute('href');
      if (!href || /^[a-z]+:/i.test(href)) return;
      event.preventDefault();
      if (href.startsWith('#')) doc.getElementById(href.slice(1))?.scrollIntoView();
      else showHelp(href);
    });
    if (anchor) doc.getElementById(anchor)?.scrollIntoView();
  };
  frame.srcdoc = html;
  if (!dialog.open) dialog.showModal();
}
