#pragma once

#include "core/singelton.h"

/// Switches between the medium rectangles and the banners: one kind shows while the other hides.
class HandleBanners : public Singelton<HandleBanners> {
public:
    void ShowMrecBanners();
    void HideMrecBanners();
};
