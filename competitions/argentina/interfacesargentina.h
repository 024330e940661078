// What the Argentine competitions read of each other without knowing each other's classes: the
// phase of the South American club cup.
#pragma once

// The South American club cup as the Argentine first division sees it: its phase (6 once the
// final has been played).
class CConFaseCopa {
public:
    virtual int GetFaseCopa() const = 0;

protected:
    ~CConFaseCopa() = default;
};
