// The league divisions of the game: id, country and static descriptor of each, which the real
// league classes and their light stubs share.
#pragma once
#include <cstdint>

#include "competitions/descriptor.h"

struct CInfoLiga {
    int32_t m_nId;                        // 1000..1026
    int m_nPais;                          // country code
    CDescriptorCompeticion m_descriptor;  // the league's static descriptor
    bool m_bEnGrupos;                     // played in groups (1002, 1009, 1026): no single entrant list
};

// The league with that id; null when the id is not a league.
const CInfoLiga* InfoLiga(int32_t id);
// The descriptor of the league with that id; `otro` when the id is not a league.
const CDescriptorCompeticion& DescriptorDeLiga(int32_t id, const CDescriptorCompeticion& otro);
// All leagues, in id order.
const CInfoLiga* Ligas(int& cuenta);
