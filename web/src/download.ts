// Files the page gives the user: the bytes as the core made them, under a name the user chooses
// where the browser lets a page ask (and the name chosen last offered again, for either tab, as
// the desktop's save dialog does), else the suggested name in the downloads.

interface SaveFilePicker {
  showSaveFilePicker?: (options: unknown) => Promise<{
    name: string;
    createWritable(): Promise<{ write(data: Blob): Promise<void>; close(): Promise<void> }>;
  }>;
}

const lastNames = new Map<string, string>();

export async function saveBytes(bytes: Uint8Array<ArrayBuffer> | string, suggestedName: string, type: string,
  extension: string, description: string): Promise<void> {
  const blob = new Blob([bytes], { type });
  const picker = (window as unknown as SaveFilePicker).showSaveFilePicker;
  // A page from the disk has no origin the browser lets choose a file; it downloads.
  if (picker && window.isSecureContext && location.protocol !== 'file:') {
    try {
      const handle = await picker({
        id: `vorneta-${extension.slice(1)}`,
        suggestedName: lastNames.get(extension) ?? suggestedName,
        types: [{ description, accept: { [type]: [extension] } }],
      });
      const writable = await handle.createWritable();
      await writable.write(blob);
      await writable.close();
      lastNames.set(extension, handle.name);
      return;
    } catch (e) {
      if ((e as DOMException).name === 'AbortError') return; // the user said no
    }
  }
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = suggestedName;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}
