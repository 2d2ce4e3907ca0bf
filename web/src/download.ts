// Files the page gives the user: the bytes as the core made them, under a name the user chooses
// where the browser lets a page ask, else the suggested name in the downloads.

interface SaveFilePicker {
  showSaveFilePicker?: (options: unknown) => Promise<{ createWritable(): Promise<{ write(data: Blob): Promise<void>; close(): Promise<void> }> }>;
}

export async function saveBytes(bytes: Uint8Array<ArrayBuffer>, suggestedName: string, type: string, extension: string): Promise<void> {
  const blob = new Blob([bytes], { type });
  const picker = (window as unknown as SaveFilePicker).showSaveFilePicker;
  if (picker && window.isSecureContext && location.protocol !== 'file:') {
    try {
      const handle = await picker({ suggestedName, types: [{ accept: { [type]: [extension] } }] });
      const writable = await handle.createWritable();
      await writable.write(blob);
      await writable.close();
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
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}
