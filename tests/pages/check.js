// Appended, inside a <script>, to a copy of an export page: measures the
// page as the browser laid it out and writes the verdict into the DOM of
// the page that framed it (a pre element of id verdict), its width on the
// first line, then one fault a line or "ok" when there is none.
//
// At every width: the page itself never scrolls sideways, no cell's content
// overflows its cell, the chart lies within the view. From 1024 pixels on,
// every cell lies whole within the view (no column behind a scroll bar).
// Narrower, a cell outside the view is allowed only in a table that scrolls
// sideways because it cannot fit even with its texts wrapped, that keeps
// its team (its first text column) in view while it scrolls, and whose
// every cell can be read whole at some scroll position, beside the team
// rather than under it.
(function () {
  const faults = new Map();  // a fault, and how many cells have it
  const width = window.innerWidth;
  const wide = width >= 1024;
  const slack = 1;  // a rounding pixel
  const say = (text) => faults.set(text, (faults.get(text) || 0) + 1);
  // A cell by its section and column; `text` adds what it holds.
  const shown = (element) => element.innerText.replace(/\s+/g, ' ').trim();
  const label = (cell, text) => {
    const table = cell.closest('table');
    const head = table.tHead ? table.tHead.rows[0].cells[cell.cellIndex] : null;
    const section = cell.closest('section');
    const heading = section && section.querySelector('h2') ? shown(section.querySelector('h2')) + ', ' : '';
    return heading + 'column ' + (head ? shown(head) : String(cell.cellIndex + 1)) +
           (text ? ' "' + shown(cell).slice(0, 40) + '"' : '');
  };

  // The part of the page the reader sees of an element: the view, cut by
  // every ancestor that clips its overflow.
  const visibleBox = (element) => {
    let box = {left: 0, top: -Infinity, right: document.documentElement.clientWidth, bottom: Infinity};
    for (let e = element.parentElement; e && e !== document.body; e = e.parentElement) {
      const style = getComputedStyle(e);
      if (style.overflowX === 'visible' && style.overflowY === 'visible') continue;
      const r = e.getBoundingClientRect();
      box = {left: Math.max(box.left, r.left + e.clientLeft), top: box.top,
             right: Math.min(box.right, r.left + e.clientLeft + e.clientWidth), bottom: box.bottom};
    }
    return box;
  };
  const whole = (rect, box) => rect.left >= box.left - slack && rect.right <= box.right + slack;
  const scroller = (table) => {
    for (let e = table.parentElement; e && e !== document.body; e = e.parentElement)
      if (['auto', 'scroll'].includes(getComputedStyle(e).overflowX)) return e;
    return null;
  };

  if (document.documentElement.scrollWidth > document.documentElement.clientWidth + slack)
    say('the page scrolls sideways: ' + document.documentElement.scrollWidth + ' pixels wide in a view of ' +
        document.documentElement.clientWidth);

  // What a cell holds, laid out, must lie within the cell.
  const cells = Array.from(document.querySelectorAll('th, td'));
  for (const cell of cells) {
    const range = document.createRange();
    range.selectNodeContents(cell);
    const text = range.getBoundingClientRect(), box = cell.getBoundingClientRect();
    if (text.width === 0 && text.height === 0) continue;
    if (text.left < box.left - slack || text.right > box.right + slack || text.top < box.top - slack ||
        text.bottom > box.bottom + slack)
      say('cut: ' + label(cell, true) + ' needs ' + Math.ceil(text.width) + ' x ' + Math.ceil(text.height) +
          ' pixels in a cell of ' + Math.floor(box.width) + ' x ' + Math.floor(box.height));
  }

  for (const svg of document.querySelectorAll('svg'))
    if (!whole(svg.getBoundingClientRect(), visibleBox(svg))) say('the chart is not whole in the view');

  for (const table of document.querySelectorAll('table')) {
    const box = scroller(table);
    const tableCells = Array.from(table.querySelectorAll('th, td'));
    const hidden = tableCells.filter((c) => !whole(c.getBoundingClientRect(), visibleBox(c)));
    if (hidden.length === 0) continue;
    const shows = (c) => {  // some of it, or none
      const r = c.getBoundingClientRect(), v = visibleBox(c);
      return r.right > v.left + slack && r.left < v.right - slack ? 'cut at the edge of the view' : 'out of view';
    };
    if (wide || !box) {
      for (const c of hidden) say(shows(c) + ' at ' + width + ' pixels: ' + label(c));
      continue;
    }
    // The narrowest layout the table has: does it really need the scroll?
    const saved = table.getAttribute('style');
    table.style.width = 'min-content';
    for (const c of tableCells) c.style.whiteSpace = 'normal';
    const narrowest = table.getBoundingClientRect().width;
    for (const c of tableCells) c.style.whiteSpace = '';
    if (saved === null) table.removeAttribute('style'); else table.setAttribute('style', saved);
    if (narrowest <= box.clientWidth + slack) {
      say('scrolls sideways though it fits in ' + Math.ceil(narrowest) + ' of ' + box.clientWidth + ' pixels: ' +
          label(hidden[0]));
      continue;
    }
    // The team: the first column of text in the body's first row.
    const firstRow = table.tBodies[0] && table.tBodies[0].rows[0];
    if (!firstRow) continue;
    let key = -1;
    for (const c of firstRow.cells)
      if (!c.classList.contains('n')) { key = c.cellIndex; break; }
    const rows = Array.from(table.rows);
    const keyCells = rows.map((r) => r.cells[key]).filter((c) => c);
    const seen = new Set();
    const step = 16;
    let lostKey = false;
    for (let at = 0;; at = Math.min(at + step, box.scrollWidth - box.clientWidth)) {
      box.scrollLeft = at;
      const view = visibleBox(firstRow);
      for (const k of keyCells)
        if (!whole(k.getBoundingClientRect(), view)) lostKey = true;
      for (const r of rows) {
        const k = r.cells[key];
        const keyRight = k ? k.getBoundingClientRect().right : -Infinity;
        for (const c of r.cells) {
          const rect = c.getBoundingClientRect();
          const beside = c === k || c.cellIndex < key || rect.left >= keyRight - slack;
          if (beside && whole(rect, view)) seen.add(c);
        }
      }
      if (at >= box.scrollWidth - box.clientWidth) break;
    }
    box.scrollLeft = 0;
    if (lostKey) {
      say('the team (column ' + (key + 1) + ') scrolls out of view with its table: ' +
          label(firstRow.cells[key], true));
      for (const c of hidden) say(shows(c) + ' with no team beside it: ' + label(c));
    }
    for (const c of tableCells)
      if (!seen.has(c)) say('never seen whole while the table scrolls: ' + label(c, true));
  }

  const target = window.parent.document;
  const verdict = target.createElement('pre');
  verdict.id = 'verdict';
  const lines = Array.from(faults, ([text, n]) => text + (n > 1 ? ' (' + n + ' cells)' : ''));
  verdict.textContent = 'width ' + width + '\n' + (lines.length ? lines.join('\n') : 'ok');
  target.body.appendChild(verdict);
})();
