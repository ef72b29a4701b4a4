// The windows of the game.
#pragma once

enum class WindowId { Main, CityList, Market, TenKey, Date, Report, TitleDialog };
