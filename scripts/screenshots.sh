#!/usr/bin/env bash
# Renders the README's screenshots into docs/screenshots/ (off screen, no display needed).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/stackfire}
out=docs/screenshots
mkdir -p "$out"
shot() { "$bin" --memory-store --quiet --screenshot "$out/$1.png" "${@:2}"; }
shot home --at 2.5 --scene start
shot upgrade_menu --at 4 --scene home --press CardUpgrade@2.2 --press CardUpgradeEntry@3 --press UpgradeCardBtn@3.2
shot battle_start --at 6 --scene battle --level 3 --seed 1 --autoplay
shot mid_battle --at 30.6 --scene battle --level 6 --seed 7 --autoplay
# Level 4, seed 1: the player's twin laser brings the enemy's bottom floors down, then the tower
# stands one floor high.
shot destroyed_floor --at 67.6 --scene battle --level 4 --seed 1 --autoplay
shot after_destroyed_floor --at 68.6 --scene battle --level 4 --seed 1 --autoplay
shot win --at 44.5 --scene battle --level 1 --seed 3 --autoplay
# A loss with its totals, the damage each card dealt and the health graph.
shot loss_stats --at 103.5 --scene battle --level 5 --seed 5 --autoplay
# "Watch replay" between the win screen's buttons (level 2, seed 3: a win at 69.8 s).
shot watch_replay --at 71 --scene battle --level 2 --seed 3 --autoplay
# The air strikes of level 13, seed 1, all the player's: the bomber over the enemy's tower
# with its salvo landing, the attack drone carrying its bombs in, the heal drone on its way.
shot bomber_salvo --at 104.5 --scene battle --level 13 --seed 1 --autoplay
shot attack_drone_swing --at 122.0 --scene battle --level 13 --seed 1 --autoplay
shot heal_drone_light --at 87.6 --scene battle --level 13 --seed 1 --autoplay
# A first battle as a player sees it (not autoplayed): the hint about the arrow, the battle's
# lesson after it while the arrow spins, then the first of the board's hints at the player's
# first turn (level 1, seed 3: the player starts).
shot first_match_arrow_hint --at 5 --scene battle --level 1 --seed 3
shot first_match_lesson --at 9 --scene battle --level 1 --seed 3
shot first_match_hints --at 16 --scene battle --level 1 --seed 3
# A hint over taller towers: the framing keeps them below it (level 6, seed 7: the player's
# first turn at 25 s).
shot first_match_hint_tall_towers --at 34 --scene battle --level 6 --seed 7
# A player's turn running out: covered cards dimmed, the timer red in its last seconds.
shot dimmed_cards_red_timer --at 42 --scene battle --level 6 --seed 7
# The menu with its settings toggles (music switched off) and the turn timer in sight.
shot menu --at 30 --scene battle --level 1 --seed 3 --press PauseBtn@29 --press MenuMusicBtn@29.5
# The colour-blind palette, switched on in the home settings before the battle.
shot colour_blind_palette --at 40 --scene home --autoplay --press SettingsBtn@2.2 --press PaletteBtn@3 --press PlayBtn@5.5
# Level 25's eight floors on a 9:21 phone and on a landscape window (the board beside the towers).
shot battle_9x21 --at 40 --scene battle --level 25 --seed 25 --autoplay --width 540 --height 1260
shot battle_landscape --at 40 --scene battle --level 25 --seed 25 --autoplay --width 960 --height 540
# Two players on one device (level 1, seed 4): the banner names the side, the cover between
# turns (switched on in the menu) says whom to pass the phone to, the result names the winner.
shot two_players_banner --at 18 --scene battle --level 1 --seed 4 --autoplay --enemy human
shot two_players_hand_over --at 23.5 --scene battle --level 1 --seed 4 --autoplay --enemy human \
  --press PauseBtn@1 --press PassPhoneBtn@1.5 --press ClosePauseBtn@2
shot two_players_result --at 48.5 --scene battle --level 1 --seed 4 --autoplay --enemy human
# The same second of one match from both seats (level 5, seed 3: the right side's turn), and
# its end from the right side's seat, where the left side's win is a loss.
shot seat_shared --at 22 --scene battle --level 5 --seed 3 --autoplay --enemy human
shot seat_right --at 22 --scene battle --level 5 --seed 3 --autoplay --enemy human --view right
shot seat_right_result --at 95.5 --scene battle --level 5 --seed 3 --autoplay --enemy human --view right
# The home screen's difficulty switched to HARD, and the hint's ring round the card the
# look-ahead would play (level 6, seed 7: the player's first turn at 25 s).
shot home_difficulty --at 3 --scene start --press DifficultyBtn@2.6
shot hint_ring --at 30 --scene battle --level 6 --seed 7 --press HintBtn@27
