// A part of the page's script (see build_site.py, which joins the parts).
// The menu bar: keyboard, pointer and access keys.

// The menu bar, as the WAI-ARIA menubar pattern has it.
const topItems = () => [...menubar.children].map((li) => li.querySelector(':scope > [role="menuitem"]')).filter(Boolean);
const submenuOf = (item) => item.parentElement.querySelector(':scope > [role="menu"]');
const itemsOf = (menu) => [...menu.children].map((li) => li.querySelector(':scope > [role^="menuitem"]'));
const parentItemOf = (item) => {
  const menu = item.closest('[role="menu"]');
  return menu ? menu.parentElement.querySelector(':scope > [role="menuitem"]') : null;
};
const isTop = (item) => item.parentElement.parentElement === menubar;

function openMenu(item, focus) {
  const menu = submenuOf(item);
  if (!menu) return;
  for (const sibling of item.parentElement.parentElement.querySelectorAll(':scope > li > [aria-expanded="true"]')) {
    if (sibling !== item) closeMenu(sibling);
  }
  menu.hidden = false;
  item.setAttribute('aria-expanded', 'true');
  placeMenus(menu);
  const items = itemsOf(menu);
  if (focus === 'first') items[0].focus();
  if (focus === 'last') items[items.length - 1].focus();
}
function closeMenu(item) {
  const menu = submenuOf(item);
  if (!menu) return;
  for (const open of menu.querySelectorAll('[aria-expanded="true"]')) closeMenu(open);
  menu.hidden = true;
  item.setAttribute('aria-expanded', 'false');
  if (openedByPointer === item) openedByPointer = null;
}
function closeAll() {
  for (const item of topItems()) closeMenu(item);
  root.classList.remove('stacked');
}
// A submenu opens beside its parent where it fits; where it would reach past the
// viewport's edge, every menu is one panel inside the viewport, a submenu in place
// of its parent's items under the parent's own item, which leads back. The panel
// scrolls when the viewport is shorter than it.
function placeMenus(menu) {
  const panel = menubar.querySelector(':scope > li > [role="menu"]:not([hidden])');
  if (!panel) return;
  const inside = (element) => {
    const box = element.getBoundingClientRect();
    return box.left >= 0 && box.right <= root.clientWidth && box.bottom <= window.innerHeight;
  };
  if (!root.classList.contains('narrow') && !root.classList.contains('stacked') && !inside(menu)) {
    root.classList.add('stacked');
  }
  if (root.classList.contains('narrow') || root.classList.contains('stacked')) {
    panel.style.maxHeight = `${Math.max(window.innerHeight - panel.getBoundingClientRect().top, 48)}px`;
  } else {
    panel.style.maxHeight = '';
  }
}
function focusTop(item) {
  for (const top of topItems()) top.tabIndex = top === item ? 0 : -1;
  item.focus();
}
function leaveMenus() {
  closeAll();
  returnFocus.focus();
}
function activate(item) {
  if (submenuOf(item)) {
    openMenu(item, 'first');
    return;
  }
  closeAll();
  if (item.id === 'mnuAbout') {
    openAbout();
  } else if (characterActions[item.id]) {
    characterActions[item.id]();
  } else if (item.dataset.character !== undefined) {
    chooseCharacter(item.dataset.character);
  } else if (item.dataset.index !== undefined) {
    chooseSpell(Number(item.dataset.index));
  }
}
function move(items, item, step) {
  const at = items.indexOf(item);
  return items[(at + step + items.length) % items.length];
}

menubar.addEventListener('focusin', (event) => {
  if (!menubar.contains(event.relatedTarget) && event.relatedTarget && event.relatedTarget !== failure) {
    if (event.relatedTarget === txtCircle || event.relatedTarget === txtCasts) returnFocus = event.relatedTarget;
  }
});
menubar.addEventListener('focusout', (event) => {
  if (!menubar.contains(event.relatedTarget)) closeAll();
});

menubar.addEventListener('keydown', (event) => {
  const item = event.target.closest('[role^="menuitem"]');
  if (!item || event.ctrlKey || event.metaKey) return;
  const top = isTop(item);
  const menu = item.closest('[role="menu"]');
  let handled = true;
  switch (event.key) {
    case 'ArrowRight':
      if (top) {
        closeAll();
        focusTop(move(topItems(), item, 1));
      } else if (submenuOf(item)) {
        openMenu(item, 'first');
      } else {
        const next = move(topItems(), topItems()[0], 1);
        closeAll();
        focusTop(next);
      }
      break;
    case 'ArrowLeft':
      if (top) {
        closeAll();
        focusTop(move(topItems(), item, -1));
      } else {
        const parent = parentItemOf(item);
        if (isTop(parent)) {
          closeAll();
          focusTop(move(topItems(), parent, -1));
        } else {
          closeMenu(parent);
          parent.focus();
        }
      }
      break;
    case 'ArrowDown':
      if (top) openMenu(item, 'first');
      else move(itemsOf(menu), item, 1).focus();
      break;
    case 'ArrowUp':
      if (top) openMenu(item, 'last');
      else move(itemsOf(menu), item, -1).focus();
      break;
    case 'Home':
      (top ? topItems()[0] : itemsOf(menu)[0]).focus();
      break;
    case 'End':
      (top ? topItems().at(-1) : itemsOf(menu).at(-1)).focus();
      break;
    case 'Enter':
    case ' ':
      activate(item);
      break;
    case 'Escape':
      if (top) {
        leaveMenus();
      } else {
        const parent = parentItemOf(item);
        closeMenu(parent);
        parent.focus();
      }
      break;
    case 'Tab':
      closeAll();
      handled = false;
      break;
    default: {
      // An access key inside an open menu chooses its item.
      const key = event.key.length === 1 && !event.altKey ? event.key.toLowerCase() : '';
      const match = key && (top ? [] : itemsOf(menu)).find((i) => i.dataset.key === key);
      if (match) activate(match);
      else handled = false;
    }
  }
  if (handled) event.preventDefault();
});

menubar.addEventListener('click', (event) => {
  const item = event.target.closest('[role^="menuitem"]');
  if (!item) return;
  if (submenuOf(item) && item.getAttribute('aria-expanded') === 'true') {
    // A click on a submenu the pointer has just opened keeps it open; a second
    // click or tap closes it: on a narrow screen this is the way back to its
    // parent's items.
    if (openedByPointer === item) {
      openedByPointer = null;
      return;
    }
    closeMenu(item);
    item.focus();
    return;
  }
  if (isTop(item) && submenuOf(item)) {
    openMenu(item, 'first');
    return;
  }
  activate(item);
});
// A pointer that moves over a menu item takes the focus to it, as in the window.
// Only a real move counts: browsers also send a move when a menu opens or the page
// changes under a pointer at rest, and that pointer must not take the focus from
// the keyboard. The pointer's last place is kept from every event that gives it.
let pointerAt = null;
const pointerMoved = (event) => {
  const moved = pointerAt !== null && (pointerAt.x !== event.screenX || pointerAt.y !== event.screenY);
  pointerAt = { x: event.screenX, y: event.screenY };
  return moved;
};
document.addEventListener('pointerdown', pointerMoved, true);
document.addEventListener('pointermove', (event) => {
  if (!pointerMoved(event) || event.pointerType === 'touch') return;
  const item = event.target.closest && event.target.closest('[role^="menuitem"]');
  if (!item || isTop(item) || !menubar.contains(item) || document.activeElement === item) return;
  item.focus();
  // Where a submenu takes its parent's place, a pointer passing by opens none: the
  // menu would change under it. A click or a tap does.
  if (submenuOf(item)) {
    if (!root.classList.contains('narrow') && !root.classList.contains('stacked')) {
      openMenu(item);
      openedByPointer = item;
    }
  } else {
    const menu = item.closest('[role="menu"]');
    for (const open of menu.querySelectorAll(':scope > li > [aria-expanded="true"]')) closeMenu(open);
  }
});

// Alt with a menu bar item's access key opens its menu (or runs About), anywhere
// on the main page; F10 moves into the menu bar.
document.addEventListener('keydown', (event) => {
  if (!byId('frmSpell').hidden && !failure.open) {
    if (event.key === 'F10' && !event.altKey && !event.ctrlKey) {
      event.preventDefault();
      if (!menubar.contains(document.activeElement)) returnFocus = document.activeElement === txtCasts ? txtCasts : txtCircle;
      focusTop(topItems()[0]);
      return;
    }
    if (event.altKey && !event.ctrlKey && !event.metaKey && event.key.length === 1) {
      const item = topItems().find((i) => i.dataset.key === event.key.toLowerCase());
      if (item) {
        event.preventDefault();
        if (!menubar.contains(document.activeElement)) returnFocus = document.activeElement === txtCasts ? txtCasts : txtCircle;
        if (submenuOf(item)) {
          focusTop(item);
          openMenu(item, 'first');
        } else {
          activate(item);
        }
      }
    }
  }
});
