# Checks that no source of the tree fires a timer's timeout signal itself: a
# timer ticks from its driver or, in tests, through platform/ui/TimerTicks.h, so
# every tick obeys the timer's rules (a disabled timer, an interval of 0 and a
# handler still running fire nothing). Only the timer emits its own signal.
#   cmake -DSOURCE_DIR=<source tree> -P CheckTimerTicks.cmake
# Fails listing every file that fires one and the line that does it.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "Give the source tree: cmake -DSOURCE_DIR=<folder> -P ${CMAKE_CURRENT_LIST_FILE}")
endif()

# The one place that emits it.
set(timer_source "platform/ui/Timer.cpp")

# timeout() called on an object (with or without emit), emitted inside a class,
# or invoked by its name.
set(called "(\\.|->)[ \t]*timeout[ \t]*\\(")
set(emitted "(^|[^A-Za-z0-9_])(emit|Q_EMIT)[ \t]+timeout[ \t]*\\(")
set(by_name "invokeMethod[ \t]*\\(.*\"timeout")

include("${CMAKE_CURRENT_LIST_DIR}/../support/SourceTree.cmake")
dvl_source_files("${SOURCE_DIR}" sources)

set(problems)
foreach(source IN LISTS sources)
  file(STRINGS "${SOURCE_DIR}/${source}" lines REGEX "timeout")
  foreach(line IN LISTS lines)
    if(line MATCHES "${called}" OR line MATCHES "${by_name}"
       OR (line MATCHES "${emitted}" AND NOT source STREQUAL timer_source))
      string(STRIP "${line}" line)
      # Kept whole: a semicolon would split the entry in two.
      string(REPLACE ";" "\\;" line "${line}")
      list(APPEND problems "${source}: ${line}")
    endif()
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "Timers fired by hand past their rules (tick them with platform::ui::tickTimer):\n  ${text}")
endif()
list(LENGTH sources checked)
message(STATUS "${checked} source files leave firing a timer to the timer")
