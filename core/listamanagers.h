// CListaManagers: the human managers of the game, stored by value.
#pragma once
#include "core/manager.h"
#include "platform/lienzo/lista.h"

class CListaManagers : public CLista<CManager> {
};
