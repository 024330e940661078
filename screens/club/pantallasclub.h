// The installation of the club screens in the screen factory and of the widget hooks they serve.
#pragma once

// Puts the hub (900, 911), the line-up (923), the player card (955) and the
// other club screens built so far into the screen factory, installs the
// quick player card, and from then on disables the layout's
// entries to screens the factory cannot make.
void InstalarPantallasClub();
// What the club screens remember within one run of the navigation loop (the squad's view) back to
// its start; installed as the loop's reset.
void ReiniciarMemoriasPantallasClub();
