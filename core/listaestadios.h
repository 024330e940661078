// CListaEstadios: the stadium table, in archive order (ascending id).
#pragma once
#include "core/estadio.h"
#include "platform/lienzo/lista.h"

class CListaEstadios : public CLista<CEstadio> {
};
