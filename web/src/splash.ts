// The splash: the core's picture on its lime ground, centred over the page for as long as the
// desktop shows it, while the content is already drawn and in use beneath. It takes no clicks
// and no keys: the first key, click or touch sends it away and goes on to what it was meant for.
// It fades out, unless the user asked for reduced motion.
import type { SplashShell } from './shell';
import { paintPicture, type Picture } from './picture';

export function showSplash(splash: SplashShell, picture: Picture | null): HTMLElement {
  const cover = document.createElement('div');
  cover.id = splash.name;
  cover.className = 'splash';
  cover.setAttribute('aria-hidden', 'true');
  cover.style.width = `${splash.width}px`;
  cover.style.height = `${splash.height}px`;
  cover.style.background = splash.background;
  const canvas = document.createElement('canvas');
  const [x, y, width, height] = splash.picturePlace;
  canvas.id = `${splash.name}-${splash.picture}`;
  Object.assign(canvas.style, { position: 'absolute', left: `${x}px`, top: `${y}px`, width: `${width}px`, height: `${height}px` });
  if (picture) {
    const ratio = window.devicePixelRatio || 1;
    canvas.width = Math.ceil(width * ratio);
    canvas.height = Math.ceil(height * ratio);
    const ctx = canvas.getContext('2d');
    if (ctx) {
      ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
      paintPicture(ctx, picture);
    }
  }
  cover.append(canvas);
  // Scaled down to a narrow screen as the content is.
  const fit = () => {
    const scale = Math.min(1, (document.documentElement.clientWidth - 16) / splash.width,
      (window.innerHeight - 16) / splash.height);
    cover.style.transform = `translate(-50%, -50%) scale(${Math.max(scale, 0.1)})`;
  };
  fit();
  window.addEventListener('resize', fit);

  let timer = 0;
  const dismiss = () => {
    window.clearTimeout(timer);
    window.removeEventListener('keydown', dismiss, true);
    window.removeEventListener('pointerdown', dismiss, true);
    window.removeEventListener('resize', fit);
    if (matchMedia('(prefers-reduced-motion: reduce)').matches) {
      cover.remove();
      return;
    }
    cover.classList.add('going');
    window.setTimeout(() => cover.remove(), 200);
  };
  timer = window.setTimeout(dismiss, splash.milliseconds);
  window.addEventListener('keydown', dismiss, true);
  window.addEventListener('pointerdown', dismiss, true);
  document.body.append(cover);
  return cover;
}
