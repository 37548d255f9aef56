# Every symbol that the views name, and the Bootstrap icon that draws it.
set(symbols
    app.dashed=box
    calendar=calendar3
    chart.bar.xaxis=bar-chart-line
    checkmark=check2
    checkmark.circle.fill=check-circle-fill
    chevron.down=chevron-down
    chevron.left=chevron-left
    chevron.right=chevron-right
    chevron.up.chevron.down=chevron-expand
    clock.arrow.circlepath=clock-history
    doc.text=file-earmark-text
    ellipsis.circle=three-dots
    eye.slash=eye-slash
    gearshape=gear
    globe=globe2
    hand.raised=shield-lock
    heart=heart
    hourglass=hourglass-split
    info.circle=info-circle
    iphone=phone
    list.bullet.below.rectangle=view-list
    lock.fill=lock-fill
    macbook=laptop
    macwindow=window
    magnifyingglass=search
    paintpalette=palette
    pause.circle=pause-circle
    play.circle=play-circle
    record.circle=record-circle
    square.grid.2x2=grid
    square.stack.3d.up=layers
    xmark.circle.fill=x-circle-fill
)

find_path(VELMORA_ICONS chevron-right.svg PATH_SUFFIXES share/bootstrap-icons/svg REQUIRED
          DOC "The folder of Bootstrap's icons")

foreach(symbol IN LISTS symbols)
    string(REPLACE "=" ";" pair ${symbol})
    list(GET pair 0 name)
    list(GET pair 1 icon)
    set_source_files_properties(${VELMORA_ICONS}/${icon}.svg PROPERTIES QT_RESOURCE_ALIAS ${name}.svg)
    list(APPEND symbol_files ${VELMORA_ICONS}/${icon}.svg)
endforeach()
qt_add_resources(widgets symbols PREFIX /symbols FILES ${symbol_files})
