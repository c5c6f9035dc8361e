"""The pictures of the menus: the logo, buttons and boards, chapter cards and the controls."""
