// CListaManagers: the human managers of the game, stored by value in the
// order they joined. An entry is bound when its team exists and the team's
// club office stores the entry's index; the list keeps those indexes right
// when entries go.
#pragma once
#include <cstdint>

#include "core/manager.h"
#include "platform/lienzo/lista.h"

class CEquipo;

class CListaManagers : public CLista<CManager> {
public:
    // Whether entry i is bound to its team.
    bool Vinculado(int i) const;
    // The team record of entry i when it exists, else null.
    CEquipo* EquipoDe(int i) const;

    // The daily compaction: unbound entries are destroyed and removed, and the
    // offices of the entries that move down are given their new indexes. With
    // the coach mode (option 24) an entry without a club stays: the coach
    // market offers him clubs on Mondays and the game ends only when the list
    // is empty. Answers the number of entries removed.
    int Compactar();
    // The managers' season step: every bound entry whose club office has no
    // training record yet runs the office's season change.
    void CambioTemporada();
    // Manager i loses his club: outside the career mode (option 4) his entry
    // is removed (Eliminar); in it his season goes into his history as a
    // dismissal, his prestige falls by 1 (not below 0) and his club and entry
    // are unlinked (club model: club/listamanagers.cpp).
    void DespedirManager(int i);
    // Removes entry i (nothing past the end): its team, when it exists, is
    // left without a manager and every later entry's team gets its new index.
    void Eliminar(int i);
};

// The team id of the first entry whose team is neither 0 nor 0xFFFF and
// exists; 0 when none.
uint16_t GetIdEquipoUsuario();
// That team, or null.
CEquipo* GetEquipoUsuario();
// The prestige that a club of that level gives: 12 above level 12, else
// 12 - level.
uint32_t PrestigioPorNivel(uint32_t nivel);
