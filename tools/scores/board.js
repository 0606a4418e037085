// The board: one table per difficulty, built from the API. Every value goes
// in as text, never as markup, so a name shows exactly as it was given.
'use strict';

const kDifficulties = ['EASY', 'NORMAL', 'HARD', 'INSANE'];
const kRows = 20;

function cell(row, text, className) {
  const td = document.createElement('td');
  td.textContent = text;
  if (className) td.className = className;
  row.appendChild(td);
  return td;
}

function header(table, names) {
  const row = table.createTHead().insertRow();
  for (const [text, className] of names) {
    const th = document.createElement('th');
    th.textContent = text;
    if (className) th.className = className;
    row.appendChild(th);
  }
}

function board(difficulty, runs) {
  const section = document.createElement('section');
  section.id = 'difficulty-' + difficulty;
  const title = document.createElement('h2');
  title.textContent = kDifficulties[difficulty];
  section.appendChild(title);
  if (runs.length === 0) {
    const none = document.createElement('p');
    none.className = 'empty';
    none.textContent = 'No runs yet.';
    section.appendChild(none);
    return section;
  }
  const table = document.createElement('table');
  header(table, [['#', 'num'], ['name'], ['score', 'num'], ['stage', 'num wide'],
                 ['result', 'wide'], ['date', 'wide'], ['', ''], ['']]);
  const body = table.createTBody();
  for (const run of runs) {
    const row = body.insertRow();
    row.dataset.id = run.id;
    cell(row, run.rank, 'num');
    cell(row, run.name === '' ? '(no name)' : run.name, 'name');
    cell(row, run.score.toLocaleString('en'), 'num score');
    cell(row, run.stage, 'num wide');
    cell(row, run.result, 'wide');
    cell(row, run.submitted.slice(0, 10), 'wide');
    const mark = cell(row, run.verified ? '\u2713' : '', 'verified');
    mark.title = 'played again by the server: ' + run.frames + ' frames, state ' + run.hash;
    const watch = document.createElement('a');
    watch.href = run.watch;
    watch.textContent = 'watch';
    watch.className = 'watch';
    cell(row, '').appendChild(watch);
  }
  section.appendChild(table);
  return section;
}

async function load() {
  const boards = document.getElementById('boards');
  for (let d = 0; d < kDifficulties.length; d++) {
    const answer = await fetch(`/api/runs?difficulty=${d}&mode=0&limit=${kRows}`);
    const runs = answer.ok ? (await answer.json()).runs : [];
    boards.appendChild(board(d, runs));
  }
  document.body.dataset.loaded = 'yes';
}

load();
